<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>平均の高さ（表示範囲）</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>指数値</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>平均指数（表示範囲）</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>%1 %2 により %3 %4 に作成</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>サードパーティのライセンス</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 は %2 が開発した独自技術に基づいています。ただし、以下に記載するフリーソフトウェアおよびオープンソースソフトウェアも使用しています。</translation>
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
        <translation>線</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>エリア</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>すべての面注釈</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>位置、長さ、面積または数</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>添付</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>面注釈</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>注釈 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>グリッドに単一の散布量をあらかじめ設定する注釈を選択してください</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>注釈の取得元</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>注釈を選択</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>このレイヤーに注釈はありません</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>移行中…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>添付ファイル %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>この写真は表示できません。</translation>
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
        <translation>ベースレイヤーを変更中…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>ベースレイヤーなし</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>現在のベースレイヤー</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>ベースレイヤー</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>ベースレイヤーがプロジェクトにありません。このベースレイヤーに戻すことはできなくなります。</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>背景地図</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>標準の背景地図</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>カスタム背景地図</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>例：</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>選択したカスタム背景地図の内容を使用するために必要な権利を購入または取得していることを確認してください。</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>このインストールには標準ベースマップが設定されていません（設定ファイルの [Deployment] の SatelliteTileUrl または StreetTileUrl）：地図にはカスタムベースマップが表示されるか、何も表示されません。</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>既存の境界を選択</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>利用できる境界がありません</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>図形をインポート</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>衛星画像を選択</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>%1 のバッファー</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>トリミングに使用</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>セルを作成する範囲を定めるため、境界を 1 つ以上選択してください</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>圃場境界</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>なし。先に圃場境界を描画またはインポートしてください。セルはその内側に作成されます。</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障害物</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>選択した境界はレイヤーと重なっていません。</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>障害物に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>境界に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>注釈に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>すべて複製</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>すべて障害物に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>すべて注釈に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>すべて境界に変換（コピーを作成）</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>追加購入</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>カメラパラメーターファイル</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>処理時に使用するカメラパラメーターを含むファイルを指定してください。

ファイル形式についてはナレッジベースを参照してください。</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>現在リンクされているファイル</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>XML ファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>無効な高度</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>無効な位置</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>左の地図：%1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>右の地図：%1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>レイヤーにコピー</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>コピー先のレイヤーを選択してください</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>コピー先となる他の画像レイヤーがありません。</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>作業レイヤーを作成するには、画像レイヤーのあるプロジェクトを開いてください。</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>作業レイヤーを作成</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>ヘルプとリソース</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>組織を変更</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>保存フォルダー</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>衛星データを購入</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>マルチスペクトルレイヤー %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>NDVI レイヤー %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>境界の面積：%1（%2 までバッファー）</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>境界の面積：%1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>課金対象の合計面積：%1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>新しい残高</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>クレジットが不足しています。レイヤーを作成するには追加購入してください。</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>レイヤーを Tillora にダウンロードできるようになったらメールでお知らせします。</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>購入してレイヤーを作成</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>適用前に処方マップを確認してください</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>エクスポートしたファイルは、画像とお客様が選んだ散布量から作成されます。これは提案であり保証ではありません。ゾーン、散布量、圃場境界、および散布する機械やドローンの設定を確認してください。処方マップの適用方法についてはお客様の責任となります。</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>了解しました</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>自分のデータから学習する</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>このオプションでは、マークした例の周囲のデータを %1 の非公開サーバーに送信し、このツールや他のツールをお客様や他のユーザーのために改善します。送信する情報は次のとおりです。</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>位置情報付きの画像データ</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>マークした例の位置とサイズ</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>数える／無視するのマーク</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>レイヤー名</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>レイヤーのサイズ（面積）</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>レイヤーの取得時刻（元の撮影時刻）</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>作物の種類、作物、生育ステージ、「メモ」に入力したテキスト</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>作成した結果の名前</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 のユーザーアカウント番号</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>穴を追加</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>サブポリゴンを追加</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>寸法を表示</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>選択した項目を削除</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>このツールはこのビルドでは利用できません。</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>ゾーニングに使用するセルを制限します。スポット散布で、一定の大きさ以上の雑草群落だけを対象にする場合などに使います。</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>セルあたりの最小表示ピクセル数</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>除外なし</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>完全に除外</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>注釈をエクスポート</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>このレイヤーには注釈がありません。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>境界をエクスポート</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>境界はまだありません。</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障害物</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>障害物はまだありません。</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>MyJohnDeere 互換</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>すべて選択解除</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>統計をエクスポート</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>レイヤーを選択</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>統計は表層モデルと指数レイヤーについてエクスポートできますが、このプロジェクトにはありません。</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数点記号</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>ピリオド (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>コンマ (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>エクスポート形式</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>ファイル形式</translation>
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
        <translation>シェープファイル</translation>
    </message>
</context>
<context>
    <name>ExportGeometryFileDialog</name>
    <message>
        <source>KML files</source>
        <translation>KML ファイル</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>シェープファイル</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>GeoJSON ファイル</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>エクスポート形式</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>レイヤーをエクスポート</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>エクスポートするレイヤーを選択</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>このプロジェクトには画像レイヤーがありません。</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>エクスポート設定</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>エクスポートの種類</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>（表示中の RGB データ、JPEG 圧縮）</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>（全カラーバンド、可逆圧縮）</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>概要画像（画像ピラミッド）</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>概要画像があると対応アプリでの表示が滑らかになりますが、追加のディスク容量が必要です。</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>概要画像なし</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>埋め込み概要画像</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>画像の縮尺</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>エクスポートの合計サイズ（概算）：</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>計算中…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>ターゲット作業</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>統計 (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>PDF レポート</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>水管理</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>ログファイル</translation>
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
        <translation>XAG 境界ミッション</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>XAG VRA ミッション</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras（T シリーズ）</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>DJI Agras 境界ミッション</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>DJI Agras VRA ミッション</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>TopXGun 境界ミッション</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>TopXGun VRA ミッション</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Talos ドローン</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Talos 境界ミッション</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Talos VRA ミッション</translation>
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
        <translation>AgroSol GCS 境界ミッション</translation>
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
        <translation>EAVision 境界ミッション</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>EAVision VRA ミッション</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation（L・S シリーズ）</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>汎用トラクター／散布機</translation>
    </message>
    <message>
        <source>Shapefile</source>
        <translation>シェープファイル</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>Export operations</source>
        <translation>作業をエクスポート</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>作業レイヤー</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>このプロジェクトには作業レイヤーがありません。先に作業ツールで作成してください。</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>エクスポート先</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>この散布量の分布ではシェープファイルへのエクスポートは使用できません</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>散布量が割り当てられたセルがありません</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>このエクスポート形式では、散布量が割り当てられたこれほど多くのセルをエクスポートできません。より大きなセルサイズで作業を作成してください。</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>このエクスポート形式が対応する散布量は最大 3 つです。</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>このエクスポート形式が対応する散布量の単位は %1 と %2 のみです。</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>このエクスポート形式が対応する面積は %1 までです。現在の面積は %2 です。</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>作業名に無効な文字があります（%1 は使用できません）。名前を変更してやり直してください。</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>このエクスポート形式が対応する散布量は 1 つのみです。</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>%1 ミッションは複数の境界や MultiPolygon の境界に対応していません。</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>このエクスポート形式では %1 より小さいセルをエクスポートできません。より大きなセルサイズで作業を作成してください。</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>このエクスポート形式では %1 より大きいセルをエクスポートできません。より小さなセルサイズで作業を作成してください。</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>散布量ゼロのゾーンを追加</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>穴を障害物として扱う</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>穴を非散布エリアとして扱う</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>セルサイズ (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>飛行高度</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>散布幅</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>ミッションはこの高度で飛行し、この幅で散布します。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>新しいフォルダーの名前</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>1 個のファイルを選択</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>%1 個のファイルを選択</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>PDF レポートをエクスポート</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>レイヤーを選択</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>このプロジェクトにはレポートに含めるレイヤーがありません。</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>圃場レポートを含める</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>背景地図を含める</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>自分の連絡先情報を使用</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF ファイル</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>スナップショットをエクスポート</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>現在の表示</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>地図全体</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD：</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>寸法：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>ファイルサイズ：</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>ラベルのサイズ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>背景地図を含める</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>境界を含める</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Trimble マルチプレーンをエクスポート</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>表層モデルを選択</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>このプロジェクトには表層モデルがありません。</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>圃場境界を選択</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>この表層モデル上に圃場境界がありません。</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>主基準点を選択</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>主基準点はまだありません</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>約 %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>XYZ 点をエクスポート</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>表層モデル</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>このプロジェクトには表層モデルがありません。</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>投影座標（メートル）</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>地理座標（緯度、経度）</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>グリッド解像度</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>点：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>ファイルサイズ：</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>座標系：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Vadud Oravurov を生成</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>オフラインです</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>オフラインです。圃場インサイトはクラウドサービスで作成されます。生成するにはインターネットに接続してください。</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Vadud Oravurov を表示</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Vadud Oravurov を削除</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>クラウドサービスが設定されていません</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>圃場インサイトはクラウドサービスで作成されますが、このインストールには設定されていません（設定ファイルの [Deployment] の AccountHost）。</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>作業レイヤーの細かさを決めるグリッドを定義します</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>注釈を表示</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>境界を表示</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>セルサイズ</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>水平オフセット</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>垂直オフセット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>農場</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>名前のない農場</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>新しい農場</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>農場を編集</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>名前のない顧客</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>新しい顧客</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>顧客を編集</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>組織</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>名前のない組織</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>新しい組織</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>組織を編集</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>作物の種類</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>名前のない作物の種類</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>新しい作物の種類</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>作物の種類を編集</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>品種</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>名前のない品種</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>新しい品種</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>品種を編集</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>過去 %n 年間に結果が見つかりません</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>新しい画像を注文</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>ヘルプとリソース</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>詳細を見る</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>動画チュートリアル</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>ウェビナー</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>ナレッジベース</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>トレーニング</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>指数レイヤーのピクセルの色と透明度を調整します。ゾーニングには表示されているピクセルのみが使われます。必要に応じて土壌を隠すのに使えます。</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>GeoTIFF をインポート中…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>ファイルをインポート</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>衛星データ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>ドローンで撮影</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>その他の地図</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>背景地図から</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>画像フォルダーを選択</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>GeoTIFF ファイルを選択</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>指数計算機</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>カスタム指数は、元レイヤーのバンドを使った数式です。例：(nir - red) / (nir + red)。バンドやキーをクリックするとカーソル位置に挿入され、C で数式を消去します。地図上で数式をプレビューしてから、名前を付けて新しいレイヤーとして保存します。保存した数式は名前欄の下に再び表示されます。</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>元レイヤー</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>画像レイヤーなし</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>指数の名前／読み込み</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>名前を付けるか保存済みの指数を読み込む</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>この名前の指数は別の数式で保存されています。</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>数式</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>例：(nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1（%2 文字目）</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>数式を消去</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>数式をプレビューし、名前を付けて新しい指数レイヤーとして保存します。</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>数式の評価時に変数「%1」はメートル法の単位「%2」を持っています。</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>無効な数式</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>カスタム指数を保存中…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>無効な文字</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>括弧が不足しています</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>括弧が正しくありません</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>引数の数が正しくありません</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>予期しない記号</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>変数を利用できません</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>構文エラー</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>指数ジェネレーター</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>植生指数は画像のバンドをピクセルごとに 1 つの値にまとめ、作物の生育の勢いを表します。NDVI と NDRE には近赤外バンドが必要で、VARI と TGI は通常のカラー写真で使えます。チェックした指数はそれぞれ新しいレイヤーになり、地図上で凡例付きで色分けされます。</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>元レイヤー</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>画像レイヤーなし</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1（レイヤー作成済み）</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>再度生成すると新しい名前でコピーが追加されます。</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>指数を生成するには画像レイヤーを追加またはインポートしてください。</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>このレイヤーのバンドからは組み込みの指数を作成できません。</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>%1 個の指数を生成</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>カスタム指数…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>指数を生成中…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>すべて選択解除</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>マーカーとして保存</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>国／地域</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>写真をインポート</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>ファイルをインポート</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>このレイヤーですべて複製</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>すべて別のレイヤーにコピー</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>すべて境界に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>すべて障害物に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>注釈はまだありません。地図上で注釈ツールを使って点、線、面を追加してください。</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>このレイヤーで複製</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>別のレイヤーにコピー</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>境界に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>障害物に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>写真を追加</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>図形を編集</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>図形を完了</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>個別のパーツとしてコピー</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>図形の変更を元に戻す</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>地図上で頂点をドラッグして図形を変更します。</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>作業のベースレイヤーとして使うレイヤーを選択してください</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>指数レイヤーはまだありません</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>ゾーニングで作業をあらかじめ設定するには指数レイヤーが必要です。</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>ベースレイヤー</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>カラーマップ</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>値の範囲</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>ヒストグラムを均等化</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>範囲外の値に色を付ける</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>色をリセット</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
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
        <translation>バンド合成</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>赤は %1、緑は %2、青は %3 を表します。</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>種別</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>数式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>データ型</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>座標系</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>撮影日</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>処理オプション</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>衛星</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>衛星画像の利用条件</translation>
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
        <translation>境界</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>ターゲット作業</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>衛星画像</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>背景地図からのレイヤー</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>オルソモザイク</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>植生指数 %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>植生指数</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>表層モデル（高さ）</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>取得日時は、各マップに使用された写真のものです。</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>情報がありません</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1、マップに使用した写真</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>レイヤーの設定</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>このレイヤーは処理中です。</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>ターゲット作業</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>ベースレイヤー</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>レイヤーの種類を選択</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>インポートするレイヤーの種類を選択してください：</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>植生指数</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>（例：NDVI）</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>数値表層モデル</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>（標高データ）</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>境界を表示</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>レイヤーはまだありません。「インポート」でドローン画像または GeoTIFF 地図を追加してください。</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Magic 選択ツール</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>植物</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>植物カウントツール</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>境界と障害物を表示</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>詳細を見る</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>法的情報</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>%1 ソフトウェアを使用する前に、このエンドユーザー使用許諾契約（「EULA」）をよくお読みください。</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>このプライバシーポリシーは、%1 のソフトウェアソリューションおよび製品の使用を規定するエンドユーザー使用許諾契約（「EULA」）を補足する情報文書です。</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>言語、単位、国／地域の設定</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>希望する言語、国／地域、計測単位を選択するか、既定のままにしてください。後から設定メニューで変更できます。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>国／地域</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>（日付、数値、時刻の形式を決めます）</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル法</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド法</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>パスワードを忘れた場合</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>新規登録はこちら</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>複数のアカウントをお使いですか？</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>プロジェクトには、それを作成したアカウントでのみアクセスできます。</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>衛星画像の利用条件</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>このプロジェクトには商用衛星画像が含まれています。ライセンス上、自身の作業にのみ使用できます。エクスポートした画像を第三者に渡さないでください。</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n 件のプロジェクトを %1 にエクスポートしました</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>ログファイルをエクスポート</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>高さ (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>現在地を表示</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>ピクセル値</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>ゾーン %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>空のセル</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>散布なし</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>散布量 %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>有効な背景地図の URL を入力してください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; には対応していません</translation>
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
        <translation>%1 x %2 ピクセル</translation>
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
        <translation>プレビュー解像度 (%1) で表示しています。フル解像度 (%2) はデータの購入時に作成されます。</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>課金対象の最小面積は %1 です。次を有効にすると</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>%1 のバッファー</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>ダウンロード範囲を追加料金なしで拡大できます。</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>ログインしました。Tillora に戻って続けてください。このページは閉じてかまいません。</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>新しいプロジェクト</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>詳細を見る</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>削除に失敗しました</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>プロジェクト &apos;%1&apos; を削除できません。</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>削除できません：&apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>次のプロジェクトファイルを削除できません：%1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>ファイルの読み込みエラー</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>GeoTIFF ファイル &apos;%1&apos; を読み込めません。</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>地図は破棄されます。</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>ログファイルを保存しますか？（サポートによる詳しい分析に必要です）</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>境界 &apos;%1&apos; を保存できませんでした。</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>境界エラー</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>新しい境界を追加できませんでした</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>ファイル &apos;%1&apos; を読み込めません。</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>画像の合成に失敗しました</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>画像の合成中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>画像の合成中にエラーが発生しました。地図は破棄されます。</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>エクスポート中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>レイヤーの切り抜きに失敗しました</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>1 つ以上のレイヤーを切り抜けませんでした。</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>指数の生成に失敗しました</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>1 つ以上の指数を生成できませんでした。</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>このプロジェクトを開くには、最新バージョンの %1 をダウンロードしてインストールしてください。</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>今すぐダウンロード</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>フォルダーの作成に失敗しました</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>必要なアプリケーションフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>プロジェクトを操作できません。</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>保存フォルダーへの書き込み権限があることを確認するか、設定メニューで保存フォルダーのパスを変更してください</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>ダウンロードのキャンセルを確認</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>ダウンロードを中止して衛星データツールを終了しますか？</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>グリッドの準備に失敗しました</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>グリッドを準備できませんでした。詳細はログファイルを確認してください。</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>注釈の形式が無効です。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>ファイル &apos;%1&apos; には対応しているジオメトリが含まれていません。</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>プロジェクトのインポートを確認</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>プロジェクト &apos;%1&apos; をインポートしています。</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>衛星データのダウンロード上限に達しました</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>衛星データの月間ダウンロード上限に達しました。サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>障害物 &apos;%1&apos; を保存できませんでした。</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>障害物エラー</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>新しい障害物を追加できませんでした</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>ログインできませんでした。</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>サーバーから組織を取得する際に問題が発生しました。</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>境界の形式が無効です。</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>障害物の形式が無効です。</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>保存フォルダーが見つかりません。設定メニューで指定した「データ保存フォルダー」にアクセスできることを確認してください。</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>ルートフォルダーが選択されています</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>ドライブのルートフォルダーをデータ保存フォルダーにすることはできません（選択したフォルダー：&apos;%1&apos;）。</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>インポートに失敗しました</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>デバイスの空き容量が不足しているため、プロジェクト &apos;%1&apos; をインポートできませんでした。</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>プロジェクト &apos;%1&apos; は既に存在するためインポートされません。既存のプロジェクトを使用してください。</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>移行に失敗しました</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>プロジェクト &apos;%1&apos; は既に存在するため移行されません。既存のプロジェクトを使用してください。</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>プロジェクト &apos;%1&apos; の内容のインポート中にエラーが発生しました。別の名前で既にインポートされていないか確認してください。</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>プロジェクトのエクスポート中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>プロジェクト名の変更に失敗しました</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>プロジェクト &apos;%1&apos; の名前を &apos;%2&apos; に変更できませんでした。</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>プロジェクトの説明を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>添付ファイルの追加に失敗しました</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>注釈の添付ファイル &apos;%1&apos; を追加できませんでした。</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>コピーして個別の点を作成</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>個別の点を作成する場合、添付ファイルと説明はコピーされません。元の注釈は変更されません。</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>古いデータを読み込めません</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>このバージョンの %1 では、バージョン %2 より古いバージョンで作成したデータを読み込めません。このバージョンをアンインストールし、%1 %3 をインストールしてください。</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>ここをクリックしてダウンロード</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>コピーして個別のポリゴンを作成</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>個別のポリゴンを作成する場合、添付ファイルと説明はコピーされません。元の注釈は変更されません。</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>推奨画像サイズを超えています</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>1 MB 以下の正方形の画像を推奨します。</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>カスタム PDF ロゴファイルを保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>カスタム PDF データを保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>申し訳ありません。衛星サーバーが現在混み合っています。2 分以上待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>ログファイルのエラー</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>%n 個のログファイルを収集できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>変更の破棄を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>この障害物の変更を破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>ディスクの空き容量を確認できません</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n 件のプロジェクトで農場 &apos;%1&apos; を削除できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>プロジェクトの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>地図 &apos;%1&apos; の作成中にエラーが発生したため、破棄されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n 件のプロジェクトで顧客 &apos;%1&apos; を削除できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n 件のプロジェクトで組織 &apos;%1&apos; を削除できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n 件のプロジェクトで作物の種類 &apos;%1&apos; を削除できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n 件のプロジェクトで品種 &apos;%1&apos; を削除できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>プロジェクトのグループを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>農場を &apos;%1&apos; に設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>顧客を &apos;%1&apos; に設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>組織を &apos;%1&apos; に設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>作物の種類を &apos;%1&apos; に設定できませんでした。</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>品種を &apos;%1&apos; に設定できませんでした。</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>衛星データのインポートに失敗しました</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>衛星データ提供元の問題により、衛星データのインポートに失敗しました。</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>レイヤーの作成に失敗しました</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>選択した日付からのレイヤーの作成に失敗しました。</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>選択に戻る</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>プロジェクトは移行されましたが、1 つ以上のプロジェクトグループを移行できませんでした。グループを確認してください。手動で設定し直す必要がある場合があります</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>GPS 情報付きの画像を注釈としてインポートできませんでした。</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>一部のみインポート</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>GPS 情報付きの画像のうち 1 枚以上を注釈としてインポートできませんでした。</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>面注釈を障害物に変換</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>すべての面注釈をコピーし、境界レイヤー上の障害物に変換します。線と点の注釈はコピーされません。障害物は穴に対応していないため、穴はコピーされません。</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>空き容量が不足しています</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>一時ファイルを作成するための空き容量が不足しています。空き容量は %1 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>プレビューの生成に失敗しました</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>指数プレビューの生成中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>カスタム指数の保存中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>レイヤー &apos;%1&apos; を保存できませんでした。</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>プロジェクト &apos;%1&apos; を保存できませんでした。</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>インストールの破損を検出しました</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>この %1 のインストールは破損しています。アプリを閉じて再インストールしてください。インストーラーで「修復」を選択してください。</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>無効な面積</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>有効な面ではありません。線が交差しないように修正してください。</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>アプリケーションは既に実行中です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; は既に開いています。新しいセッションを開くには現在のセッションを閉じてください。</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>KWARELcloud へのアップロード中にエラーが発生しました。もう一度お試しください。問題が続く場合はサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>プロジェクトの上限を超えました</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>KWARELcloud にアップロードできるプロジェクト数の上限に達しました。サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>キャンセルできません</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>アップロードしたレイヤーは既に KWARELcloud で処理が始まっています。プロジェクトは KWARELcloud で直接管理してください。</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>一部の項目をエクスポートできませんでした</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>1 つ以上の項目が欠けている可能性があります。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>ファイル &apos;%1&apos; には対応していないジオメトリが含まれており、表示されません。</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>%1 のプロジェクトではないため、プロジェクトを読み込めません。</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>%n 個のレイヤーまたは境界を読み込めませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>サーバーからアカウント情報を取得する際に問題が発生しました。</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>アカウントを確認するためにメールを確認してください。</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>メールを再送信</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>確認メールの送信に失敗しました</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>確認メールを送信できませんでした。メールアドレスとネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>ネットワークの問題が発生しました。</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>安全な接続を確立できません。</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>認証できませんでした。</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>メールアドレスとパスワードの組み合わせが正しくありません。</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>ログアウトに失敗しました</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>ログアウトに失敗しました。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>1 つ以上の注釈を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>アップロードをキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>アップロードをキャンセルし、アップロード済みのデータを破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>はい、アップロードをキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>この境界の変更を破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>面注釈を境界に変換</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>すべての面注釈をコピーし、境界レイヤー上の境界に変換します。線と点の注釈はコピーされません。</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>一部の境界が非表示です</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>一部の境界は衛星データのダウンロードには小さすぎるか大きすぎます。利用可能な境界の一覧から除外しました。</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>GeoTIFF のインポートには %1 の空き容量が必要です。空き容量は %2 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>プロジェクトのエクスポートには %1 の空き容量が必要です。空き容量は %2 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>レイヤーのエクスポートに必要な空き容量が不足しています。空き容量は %1 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>切り抜きに必要な空き容量が不足しています。空き容量は %1 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>指数の生成に必要な空き容量が不足しています。空き容量は %1 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>カスタム指数の保存に必要な空き容量が不足しています。空き容量は %1 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>このレイヤーのすべての注釈の複製を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>このレイヤーのすべての注釈とその添付ファイルを複製してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>はい、すべて複製</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>画像処理に必要な空き容量が不足しています。空き容量は %1 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>概要画像の生成に必要な空き容量が不足しています。空き容量は %1 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>公式にサポートされていないカメラです</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>このカメラは公式にはサポートされていません。結果を慎重に確認してください。大きな位置誤差が生じる可能性があります。</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>概要画像の生成に失敗しました</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>概要画像を生成できませんでした。</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>概要画像がないと、地図上に画像が表示されません。</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>ディスクの空き容量が不足していませんか？</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>穴を削除しました</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>選択した境界には少なくとも 1 つの穴があり、衛星データのダウンロード用に削除されました。ダウンロードしたデータから穴の部分を除くには、作成されたレイヤーで切り抜き機能を使ってください。</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>概要画像の生成がキャンセルされました。</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineString にはまだ対応していません。各 MultiLineString の最初の LineString のみをインポートしました。</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>データがありません</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>選択した項目にデータが欠けています。</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>正しいデータ保存フォルダーを選択してください（設定 &gt; データ保存フォルダー）。</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>対応していない添付ファイルの種類</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>選択した添付ファイルの種類 &apos;*.%1&apos; には対応していません。</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>天候を選択してください</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>より正確な放射補正のため、飛行中の天候を指定してください。</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>天候が不明な場合は選択しないでください。</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>選択せずに適用</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>少なくとも 1 つの障害物から少なくとも 1 つの穴が削除されました。</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>対応していないグラフィック構成</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>古いグラフィックドライバーが検出されました（グラフィックカード：%1、レンダラー：%2、ドライバーのバージョン：%3）。%4 を閉じて、グラフィックドライバーをダウンロード・更新してください。そのままでは問題が発生する可能性があります。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>アプリケーションを閉じる</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>プロジェクトの破棄を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>この未保存のプロジェクトを破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>境界の破棄を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>この未保存の境界を破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>プロジェクトの削除を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>座標参照系 (CRS) が異なるレイヤーは KWARELcloud にアップロードできません。別のレイヤーを選択してください。</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>障害物の破棄を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>この未保存の障害物を破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>処理のキャンセルを確認</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>処理をキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>レイヤーの削除を確認</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>レイヤーの削除は元に戻せません。</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>続行してもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>削除を確認</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>この操作は取り消せません。</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>%2 のデータフォルダー内にデータのコピーを作成します。続けるには「続行」を、データを移動するには「移動」をクリックしてください。</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>地図レイヤー &apos;%1&apos; のアップロードに失敗しました。</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>プロジェクトのエクスポートを確認</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>プロジェクト &apos;%1&apos; には利用できないレイヤーファイルが含まれています。これらのレイヤーはエクスポートされません。続行しますか？</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>指数の削除を確認</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>品種の削除を確認</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>&apos;%1&apos; が選択されているすべてのプロジェクトのグループ分けが解除されます。</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>作物の種類の削除を確認</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>農場の削除を確認</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>顧客の削除を確認</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>組織の削除を確認</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>選択したフォルダーに画像ファイルが見つかりませんでした。画像は追加されていません。</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>処方マップ &apos;%1&apos; のアップロードに失敗しました。</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>添付ファイルの削除を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>この添付ファイルを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>この注釈の変更を破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>面の変更を元に戻しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>この面に加えた変更を元に戻してもよろしいですか？</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>線の変更を元に戻しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>この線に加えた変更を元に戻してもよろしいですか？</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>点の位置を元に戻しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>この点を以前の位置に戻してもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>注釈の破棄を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>この未保存の注釈を破棄してもよろしいですか？</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>ゾーニングレイヤーを移行しました</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>既存のゾーニングレイヤーを新しいターゲット作業の仕組みに変換しました。レイヤーは「作業」と呼ばれるようになりました。作業レイヤーはグリッドに基づき、散布量の分布を自由に編集でき、対応が広がり続けるトラクター、散布機、散布ドローンにエクスポートできます。注釈のあったゾーニングレイヤーには、その注釈を保持するオルソモザイクレイヤーを作成しました。散布量の単位は &apos;%1&apos; としました。単位は作業レイヤーで変更できます。</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>プロジェクトとアカウントに関するお知らせ</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>このアカウントで作成したプロジェクトには、この認証情報でのみアクセスできます。別のアカウントでログインすると、これらのプロジェクトは表示されません。</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>切り抜きできません</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>この境界はどのレイヤーとも交差しません。</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>このレイヤーのすべての注釈の削除を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>このレイヤーからすべての注釈とその添付ファイルを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>はい、すべて削除</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>空き容量不足のため概要画像を生成できませんでした。</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>インポートしたファイルには対応していません。オルソモザイクをインポートしてください。</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>ファイルの上書きを確認</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>一部のファイルは既に存在します。上書きしてもよろしいですか？</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>エクスポート中にエラーが発生しました。%1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>画像ファイルの削除を確認</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>%n 個の画像ファイルを削除してもよろしいですか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>選択したフォルダーに追加の &apos;%1&apos; 画像ファイルが見つかりませんでした。画像は追加されていません。</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>放射補正の種類</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>データの不整合を検出しました。放射補正した結果に不整合が生じるため、放射補正を無効にしました。処理を続けることは推奨しません。</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>データの移行に失敗しました。</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>データの移行に失敗しました。</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>サポートに問い合わせる</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>すべての境界の削除を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>すべての境界を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>すべての障害物の削除を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>すべての障害物を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>すべての境界の複製を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>すべての境界を複製してもよろしいですか？</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>すべての障害物の複製を確認</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>すべての障害物を複製してもよろしいですか？</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>カウント注釈の変更を元に戻しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>点に加えた変更を元に戻してもよろしいですか？</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>境界 &apos;%1&apos; のアップロードに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>John Deere Operations Center に接続できませんでした。</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>未接続の組織</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>接続されていない組織が少なくとも 1 つあります。John Deere Operations Center で不足している組織をすべて接続してください。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>John Deere Operations Center で不足している組織を接続したら、OK をクリックして再接続してください。</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>レポートの生成に失敗しました</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Vadud Oravurov レポートの生成中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>ファームウェアを更新してください</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>このデータセットの撮影に使ったカメラのファームウェアは、今後の %1 では対応しなくなる可能性があります。ファームウェアを最新バージョンに更新してください。</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>プロジェクトのエクスポートを確認</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>一部のプロジェクトには利用できないレイヤーファイルが含まれています。これらのレイヤーはエクスポートされません。続行しますか？</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>すべてのプロジェクトのエクスポートには %1 の空き容量が必要です。空き容量は %2 しか残っていないようです。続行しますか？</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>プロジェクトのインポートに失敗しました</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>データ保存フォルダーのディスク容量が不足している可能性があります。プロジェクトが正しくインポートされない場合があります。</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>ポリゴンが多すぎます</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>このファイルに含まれるポリゴンまたはサブポリゴンが多すぎるため、%1 ではベクターデータとしてインポートできません。</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>インポートをキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>インポートをキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>はい、インポートをキャンセル</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>エクスポートをキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>エクスポートをキャンセルしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>はい、エクスポートをキャンセル</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>インポートした注釈の面積を計算できませんでした</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>面積を計算できなかったため、インポート時に少なくとも 1 つの注釈を除外しました。</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>インポートした境界の面積を計算できませんでした</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>面積を計算できなかったため、インポート時に少なくとも 1 つの境界を除外しました。</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>インポートした障害物の面積を計算できませんでした</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>面積を計算できなかったため、インポート時に少なくとも 1 つの障害物を除外しました。</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>カメラパラメーターファイルのエラー</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>カメラパラメーターファイルにエラーがあります。詳細はログファイルを確認してください。</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>カメラパラメーターファイルにエラーがあります。詳細はログファイルを確認してください。ファイルは無視されます。</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>インターネットに接続されていません</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>AI モデルをダウンロードできません。インターネットに接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>組織のメンバーではなくなりました</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>組織「%1」のメンバーではなくなりました。別の組織を選択するには、ログアウトしてから再度ログインしてください。</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>権限が不足しています</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>組織「%1」のプロジェクトにデータをアップロードする権限がありません。</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>選択の破棄を確認</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>解像度を変更すると、選択した日付が破棄されます</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>選択を破棄</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>ユーザー設定を読み込めません</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>ユーザー設定を読み込めません。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>有効なプロジェクトが見つかりませんでした。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>プロジェクトをインポートするには、&apos;%1&apos; を閉じるか、設定メニューの「プロジェクトをインポート」を使用してください。</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>衛星データのダウンロードには大きすぎるため、一部の境界を利用可能な境界の一覧から除外しました。</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>注文の作成に失敗しました</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>衛星データの注文を作成できませんでした。ネットワークの問題、または当社もしくは衛星データ提供元のサーバーのエラーが考えられます。クレジットは差し引かれていません。</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>組織「%1」のクレジットを表示または使用する権限がありません。</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>座標参照系がありません</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>選択したファイルに座標参照系 (CRS) がありません。データを WGS84 とみなしますか？</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>WGS84 を使用</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>オルソモザイクレイヤーの作成中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>セッションの期限切れ</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>セッションの有効期限が切れました。この操作を完了するには、もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>背景地図からのレイヤー作成には大きすぎるため、一部の境界を利用可能な境界の一覧から除外しました。</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>終了してもよろしいですか？保存していない変更は破棄されます。</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>ゾーングリッドを読み込めませんでした</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>作業レイヤーのゾーングリッドファイルを読み込めませんでした。このファイルは &apos;%1&apos; として保持し、グリッドはレイヤーの境界から再作成しました。</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>バックアップからデータを復元しました</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>保存ファイルを読み込めなかったため、読み込める最新のバックアップから復元しました。そのバックアップ以降の変更が失われている可能性があります。読み込めなかったファイルは &apos;%1&apos; として保持しています。</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>データを復元できませんでした</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>保存ファイルもそのバックアップもすべて読み込めませんでした。保存されていた記録は失われています。読み込めなかったファイルは &apos;%1&apos; として保持しています。</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>処理が完了しませんでした</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>プロジェクト &apos;%1&apos; の処理が中断されました。未完了の結果は削除しました。処理するには画像をもう一度インポートしてください。</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>処理が完了しました</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>プロジェクトのレイヤーを作成しました。結果を確認してください：&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>データを復元しました</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>保存ファイルを読み込めなかったため、最後の書き込み時に保存したコピーから復元しました。保存済みの変更は失われていません。読み込めなかったファイルは &apos;%1&apos; として保管されています。</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>このターゲット作業の作成方法を選択してください</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Magic ツールへ移動</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>レイヤーの作成方法</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>グリッドのセルをあらかじめ設定しない</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>既存の注釈でグリッドをあらかじめ設定</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>ゾーニング（指数レイヤーでグリッドをあらかじめ設定）</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Magic ツールを使用（オルソモザイク上で例となるセルをマークしてグリッドを設定）</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>すべての境界を複製</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>すべての障害物を複製</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>すべて障害物に変換</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>すべて境界に変換</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>すべて圃場境界にコピー</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>すべて圃場の障害物にコピー</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>すべて注釈に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>すべての境界を削除</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>すべての障害物を削除</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>障害物に変換</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>境界に変換</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>圃場境界にコピー</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>圃場の障害物にコピー</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>注釈に変換（コピーを作成）</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>この作業レイヤーには独自の境界がありません。</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障害物</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>この作業レイヤーには独自の障害物がありません。</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>すべてダウンロード</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>概要画像の生成に必要な空き容量が不足しています。空き容量は %1 しか残っていないようです。続行しますか？</translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>散布量</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>量</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>被覆率</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>空のセルをすべて埋める</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>空のセルをすべて次の散布量で埋める：</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1 番目の散布量</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>新しい散布量</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>今すぐ埋める</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>処方マップの散布量の単位を選択してください。後から変更できます。</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>処方マップの単位</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>作業レイヤー名</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>作業名を入力</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>作業レイヤーには名前が必要です。</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>バンドル調整…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>精密キャリブレーション…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>DSM を作成中…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>画像を合成中…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>画像をインポート中…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>処理オプション</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>高速処理</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>すばやい結果。良好なオルソモザイクと粗い高さモデル。</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>適した用途：</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>圃場での生育調査や可変施用のための結果</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>「高速」処理オプションはこのカメラでは公式にサポートされていません。位置誤差が生じる可能性があります。可能であれば「高精度」を使用してください。</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>高精度処理</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>高精度なオルソモザイクと詳細な高さモデル。</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>計測、試験区、スポット散布、地形解析</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>撮影時の天候</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>より正確な放射補正のため、飛行中の天候を指定してください。</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>天候が不明な場合は選択しないでください。</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>曇り</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>快晴</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>天候は不要です：このデータセットには放射補正がありません。</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>天候を選ぶには、詳細設定で放射補正をオンにしてください。</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>完全ブレンド</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>やや遅くなりますが、例外的なケースで色の移り変わりが改善され、「ハニカム」状のアーティファクトが減ることがあります。</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>右の例を参照してください。</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>リグの相対キャリブレーション</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>やや遅くなりますが、カラーバンドのずれによる「虹」状のアーティファクトを減らせます。</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>放射補正</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>GPU アクセラレーション</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>GPU アクセラレーションで処理時間が短くなります。CPU のみで処理したい場合は無効にしてください。RGB データセットでのみ利用できます。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>処理を停止</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>残り約 %1</translation>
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
        <translation>概要画像を作成中…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>境界の面積</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>このプロジェクトにはデータが欠けています</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>地図をインポート中…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>プロジェクトをインポート中…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>撮影日 %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>撮影期間 %1～%2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>ダブル</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>境界を描画</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>AI 境界</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>障害物</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>AI 障害物</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>カウント</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>AI 面</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>場所または座標を検索</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>道路</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>プロジェクトの設定</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>説明を入力</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>作物情報</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>作物の種類</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>品種</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>プロジェクトの構成</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>農場</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>データ管理</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>プロジェクトをエクスポート</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>ログファイルをエクスポート</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>このプロジェクトを開くには、最新バージョンの %1 をダウンロードしてインストールしてください。</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>プロジェクトを削除</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>レイヤー名</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>計測</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>面積を計測</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>名前と説明を編集</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>プロジェクトを閉じる</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>プロジェクトをエクスポート</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>選択したプロジェクトの一部にデータが欠けています</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>データ保存フォルダー内のファイルをエクスポートしない（詳細）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>プロジェクトをエクスポート</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>プロジェクトをインポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>プロジェクトをインポート</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルを選択</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>詳細を見る</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>プロジェクトを選択</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>ディスク上のサイズ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>（重複）</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>ヒストグラムと凡例</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GiB</source>
        <translation>%1 GiB 未満</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>この名前は既に存在します。名前を変更してください</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>無効な文字です（%1 は使用できません）</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>無効な名前</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>%1 %2 へようこそ</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>詳細を見る</translation>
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
        <translation>添付ファイルの名前を変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>添付ファイルの名前を入力してください。</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>プロジェクトの名前を入力してください。</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>プロジェクト名には次の文字を使用できません：/  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>この名前は別のプロジェクトで使われています。</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>名前と説明を編集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>説明を入力</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>PDF レポートをエクスポート</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Vadud Oravurov の未来づくりにご協力ください！ご意見はこちらから。</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>注：このレポートは、作成元の指数レイヤーからいつでも再度開くことができます。</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>PDF レポートをカスタマイズ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>（最大 40 文字）</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>（最大 60 文字）</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>ロゴを追加</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>ロゴを削除</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>PDF レポートのロゴとして表示する画像をアップロードしてください。1 MB 未満の正方形の画像を推奨します。</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>画像を選択</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>対応する作物の種類は随時追加しています。必要な作物の種類はこちらをクリックしてお知らせください。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov は高度な AI モデルを活用して、作物の健康状態と生育を推定します。次のような幅広いデータを利用します。</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>気象パターン</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>土壌条件</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>独自の作物生育モデル</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>農業経営の判断に役立つ、お客様向けのレポートをお届けします。</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>圃場の作物の種類</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>播種日</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>画像の取得日</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>画像の取得日（ドローン飛行日）</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>圃場は灌漑されていた</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>低解像度</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>地上サンプリング距離</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>フル解像度</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>処理時間</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>パンシャープン</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>パンクロマティックバンドを使って他のチャンネルを鮮明にします。</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>注：放射補正の精度が低下する場合があります。</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>標準 (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>高解像度 (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>画像の種類を選択</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>選択した画像は TIFF と JPEG のファイルです。どちらを処理しますか？</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF 画像</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF と JPG 画像</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>選択した日付</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>購入履歴</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>図形の詳細度</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>細かく</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>粗く</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>オブジェクトを選択に追加します。</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>オブジェクトを確定します。</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>現在のオブジェクトを拡大します。</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>不要な部分を選択します。</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>（または ⇧ Shift + 左クリック）</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>直前の操作を元に戻します。</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>現在のオブジェクトを縮小します。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>詳細を見る</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>精度が低いため、精度が上がるまでお待ちください</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>AI ツールはセグメンテーションモデルで形状を描きますが、このモデルはこのコンピューターになく、ダウンロードもできません：このインストールにはモデルサービスが設定されていません。使用するには、モデルファイルを %1 にコピーしてください。</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>AI ツールは利用できません</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>カメラのみ</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>日照センサー</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>太陽角度付き日照センサー（カメラの姿勢）</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>太陽角度付き日照センサー（IMU の姿勢）</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>日照センサー独自の照度モデル</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>インポートの詳細</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>画像が選択されていません。</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>画像をスキャンしました。</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>画像をスキャン中…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>取得時刻</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>処理オプション</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>処理を開始</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>画像の枚数</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>保存サイズ</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1、全 %n 枚の写真をスキャン済み</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>熱キャリブレーションファイルを指定</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>データセットで問題が見つかりました</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>%1 を指定…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>解決済み：ファイルを追加しました。</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>問題は見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>オルソモザイクと NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>レイヤーを作成</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>クラウドが設定されていません</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>このインストールにはクラウドが設定されていないため、この機能は利用できません。</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>アプリの設定</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド法</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル法</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>背景地図</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>PDF レポートをカスタマイズ</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>データ管理</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>データ保存フォルダー</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>カメラパラメーターファイル</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>プロジェクトをエクスポート</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>プロジェクトをインポート</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法的情報</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>クラウドに共有</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>John Deere に共有</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>クラウドに共有</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>このインストールにはクラウドが設定されていないため、プロジェクトを共有できません。</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>インターネットに接続されていません。</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>表層モデル (DSM)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>指数レイヤー</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>注釈の元レイヤー</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮尺</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>アップロードサイズ（概算）：</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>クラウドのプロジェクト名</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>アップロードが完了しました</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>クラウドで開く</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>アップロード中…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>John Deere にアップロード</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>アップロード先</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>John Deere との接続を解除</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>まだ John Deere Operations Center に接続されていません。</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>このインストールには John Deere との接続が設定されていません。</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>問題が発生しました。サポートチームにお問い合わせください。</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>John Deere に接続</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>農場</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>圃場</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>何をアップロードしますか？</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>処方マップ</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>選択した組織は接続されていません</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>選択したパートナー組織にはファイルをアップロードする権限がありません。</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>アップロードするレイヤーの種類</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>元のサイズは My John Deere で対応していないため、アップロード用にレイヤーを %1% に縮小しました。</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>選択したレイヤー</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>John Deere での概要名</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>レイヤーの概要名が空です</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明：</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>説明が長すぎます</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>取得時刻</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>処方マップのファイル名</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>最大 65 文字</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>短すぎます。5 文字以上入力してください。</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>無効な文字です（%1 は使用できません）</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>アップロードする作業を選択</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>すべてのセルが空のため、一部の作業レイヤーを除外しました。</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>処方の散布量</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>注：散布量の変更はこのエクスポートにのみ適用され、保存されません。</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>ゾーン %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>合計量：%1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>セルサイズ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>すべての散布量がゼロです。アップロードするには、少なくとも 1 つの散布量を変更してください。</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>John Deere での境界名</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>最大 100 文字</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>境界名が空です</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>この境界名は既に存在します</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>境界の穴のスタイル</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>穴として保持</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>障害物に変換</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障害物</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>John Deere での障害物のスタイル</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>通行不可</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>通行可</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>背景地図からのレイヤー</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>背景地図の取得範囲を定めるため、境界を 1 つ以上選択してください</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>バッファーを追加</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Magic ツール</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1 / %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Magic を開始</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>出力設定</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>植物カウント</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>カウントを開始</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>モデルキー（16進数64桁）</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>キーを使用</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>選択を確定</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>選択をリセット</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>バッファー</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>このデータセットの作物の詳細を選択するか、「わからない」を選んでください。ツールの性能向上に役立ちます。</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>作物の種類</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>作物の種類を指定</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>作物</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>作物を指定</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>生育ステージ</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>生育ステージを指定</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>例：「雑草」、「補植」</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>選択の基準となるグリッドを定義します</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>セルサイズ (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>セルサイズが小さいと選択の性能が低下します。可能であれば、より大きなセルサイズを使うか、より高解像度のデータを取得してください。</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>回転 (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>水平オフセット (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>垂直オフセット (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>選択したいグリッドセルとしたくないセルをいくつかマークしてください。残りはツールが選択します</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>対象外</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>対象のセルを 3 つ以上マークしてください</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>対象外のセルを 3 つ以上マークしてください</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>マークしたセルをリセット</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>例をマーク</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>カウント</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>数える植物を 3 つ以上マークしてください</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>無視する場所を 3 つ以上マークしてください</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>マークした例をリセット</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>カウントと無視を切り替え</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>クリックしてドラッグすると地図を移動します</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>直前の操作を元に戻す</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>直前の操作をやり直す</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>ランダムラベル</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>数える株をすべてマークし、無視する場所もいくつかマークしてください。ここではカウントモデルを利用できないため、カウントはマークした株の数になります。</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>株をクリックすると前回の大きさの円で囲みます。株の中心から端までドラッグすると円の大きさを決められます。</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Magic 選択ツールのレイヤーを選択してください</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障害物</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>選択した境界はレイヤーと重なっていません。</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>植物カウントツールのレイヤーを選択してください</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>植物をカウントする範囲を定めるため、境界を 1 つ以上選択してください</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>面注釈</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>作業レイヤー</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>障害物</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>注釈名</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>作業レイヤー名</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>境界名</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>障害物名</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>選択の変換方法を選んでください</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>変換先</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>グリッドセルごとに 1 つのサブポリゴン</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>自分のデータから学習する</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>植物カウントの変換方法を選んでください</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>このビルドまたはアカウントではデータ共有を利用できません。</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 はマークされた例を使って、植物カウントツールの今後の使い勝手を向上させます。</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>選択したいものを必要に応じて説明してください。ツールの助けになります</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>選択する対象</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>検索語を入力</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>処方マップの散布量の単位を選択してください。後から変更できます。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>個数</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1 / %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>統計を計算中…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>平均 ± 標準偏差</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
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
        <translation>この散布量の平均指数と境界全体の平均指数との差</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>被覆率</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>この散布量のセルが境界の総面積のどれだけを占めるか</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>衛星ダウンロードには面積が大きすぎます</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>衛星画像のダウンロードに使うには、境界の面積を小さくしてください。</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>衛星ダウンロードには寸法が大きすぎます</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>衛星画像のダウンロードに使うには、境界の幅や高さを小さくしてください。</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>背景地図からのレイヤー作成には面積が大きすぎます</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>背景地図からレイヤーを作成するには、境界の面積を小さくしてください。</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>背景地図からのレイヤー作成には取得範囲が大きすぎます</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>取得範囲が許容される最大サイズを超えています。選択した境界を減らすか、「バッファーを追加」をオフにしてください。</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>データ保存フォルダー</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>このフォルダーには十分なディスク容量がない可能性があります。</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>データ保存フォルダーを変更しても、既存のプロジェクトは新しい場所に移動されません。</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>データ保存フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>境界と障害物</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>境界 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>作業レイヤーに処方マップを配置するラスターがありません。</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>ゾーン統計を非表示</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>ゾーン統計</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>選択した散布量の孤立セルを周囲の散布量で埋める</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>選択した散布量のセルの周囲にバッファーを追加</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシのサイズ</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>グリッドの色</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>ゾーニングの設定</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>ゾーニングを計算すると、ここにゾーンが表示されます。</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>ゾーンの分け方</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>等間隔</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>分位数</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>手動の間隔</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>散布量の区分</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>作業レイヤーを作成</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>レイヤーを切り抜き</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>圃場境界</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>境界なし</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>切り抜くレイヤーを選択</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>この境界はどのレイヤーとも交差しません。</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>切り抜き</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>はじめての植生指数マップ</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>サンプル画像をダウンロードして、植生指数マップの作り方を学びましょう。</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>休耕地の雑草検出</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>ターゲット作業のゾーニング機能を使って、休耕地の雑草（茶色の中の緑）を検出します。</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>牧草地の雑草検出</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Magic ツールを使って、牧草地の雑草（緑の中の緑）を検出します。</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>サポートアシスタントに質問する</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>サポートアシスタントはすべての技術文書で学習しています。解決できない場合は、サポートチケットを作成するためのリンクを案内します。</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>コミュニティ</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>ユーザーフォーラムは、ドローン、農業、関連する話題について気軽に話し合える場所です。</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>チュートリアル動画</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>基本機能から高度な活用例まで、チュートリアルで TILLORA を学びましょう。</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>TILLORA Essentials 認定</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>オンラインコースで TILLORA のワークフロー全体を学び、認定を取得しましょう！</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル法</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>例：メートル、ヘクタール、リットル</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド法</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>例：フィート、エーカー、ガロン</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>自分のデータから学習する</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>このオプションでは、「対象」または「対象外」としてマークしたセルのデータを %1 の非公開サーバーに送信し、このツールや他のツールをお客様や他のユーザーのために改善します。マークしたセルについて送信する情報は次のとおりです。</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>画像データ</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>「対象」または「対象外」のラベル</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>地上でのセルの位置と形状</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>グリッドを作成したレイヤーの名前</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>レイヤーのサイズ（面積）</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>レイヤーの取得時刻（元の撮影時刻）</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>作成した結果の名前</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 のユーザーアカウント番号</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>「選択する対象」に入力したテキスト</translation>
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
        <translation>Trimble マルチプレーン</translation>
    </message>
</context>
<context>
    <name>ZonationService</name>
    <message>
        <source>Preparing grid…</source>
        <translation>グリッドを準備中…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>ゾーニングに失敗しました</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>グリッドセルの指数値を計算できませんでした。</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>指数レイヤーに基づくセルのあらかじめの設定方法を構成します</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>ゾーン数</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>セルの指数値</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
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
        <translation>ゾーンの詳細度</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>細かく</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>粗く</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Trimble コンバーターを起動中…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>背景地図からレイヤーを作成中…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>画面の中央に表示</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>面を編集</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>図形をインポート</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>レイヤーを作成</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>John Deere にアップロード</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>カラーバンドの表示方式</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>表示色</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>選択したフォルダーには十分なディスク容量がない可能性があります。データの保存が予期せず失敗することがあります。十分な空き容量と必要な書き込み権限があることを確認するか、別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>ジオメトリファイル</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルを選択</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>KWARELcloud にアップロード</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>John Deere にアップロード</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>アップロードが完了しました</translation>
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
        <translation>Trimble マルチプレーン</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardKeyExplanationLabels</name>
    <message>
        <source>Mouse click &amp; drag moves map</source>
        <translation>クリックしてドラッグで地図を移動</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>クリックでピクセル値を表示</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>追加と削除を切り替え</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>グリッドと選択を非表示</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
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
        <translation>標高</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>オルソモザイク</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>可視</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>背景地図レイヤー</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>詳細を見る</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>KWARELcloud プロジェクトへ移動</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>レイヤーを選択</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>レイヤーを選択</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>元レイヤー</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>境界はまだありません</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>障害物はまだありません</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>表層モデルレイヤーはまだありません</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>該当するレイヤーがありません</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>アップロードはまだありません。</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>新しいバージョンで作成されたプロジェクト</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>アップロード先</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>衛星</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>道路</translation>
    </message>
    <message>
        <source>map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>新しいバージョンで作成された地図</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>KWARELcloud への過去のアップロード。</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>データを新しい KWARELcloud プロジェクトにアップロードしました。共有は KWARELcloud で直接管理します。</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>必要に応じて障害物（樹木、水路、電柱など）を選択してください</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>ステージングサーバーを使用している場合、またはリリース版以外のビルドで Kwarel 以外のアカウントを使用している場合、データ共有は利用できません。</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>エクスポート中…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>インポート中…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>プロジェクトを一覧表示中…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>概要画像を作成中…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>切り抜き中…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Sentinel Hub で処理された改変済み Copernicus Sentinel データ (%1) を含みます</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>衛星画像</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 日</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>衛星画像を表示する圃場境界を選択、インポート、または作成してください。</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>雲量</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>費用</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>残高を更新</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>MultiPolygon の境界をすべてのサブポリゴンを含むように拡張しました</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n クレジット</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>セルサイズ</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>境界</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>境界</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>障害物</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障害物</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>注釈を表示</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>ラベルを表示</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>オーバーレイを非表示</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>背景地図レイヤーの枠を表示</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>取得時刻</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>平均指数</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>平均の高さ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>セルサイズ</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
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
        <translation>カウント</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>ピクセル値</translation>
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
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>人間の目で見た地球に近い、自然な見た目の画像になります。</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>レッドエッジ合成は、可視域と近可視域のバンドを組み合わせて、植生の変化、特にクロロフィル含量や群落のわずかなストレスを強調します。レッドエッジ、NIR、緑をそれぞれ RGB チャンネルに割り当て、構造と色素に関わる信号を合わせて、作物の健康状態をバランスよく表します。レッドエッジバンドは赤と NIR の中間にあるため、特に目に見える症状が出る前の初期の生理的変化に非常に敏感です。</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>この合成は、特に作物ストレスの初期段階における植物生理のわずかな変化を強調します。近赤外 (NIR)、レッドエッジ (RE)、赤をそれぞれ RGB チャンネルに割り当て、目に見える症状が出る前にクロロフィル含量や葉の内部構造の違いを明らかにします。レッドエッジはクロロフィルの分解に敏感で、NIR は群落の構造変化を捉えるため、症状が出る前のストレス検出に有効です。</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>従来のマルチスペクトル (MSP) 合成は、近赤外 (NIR)、赤、緑のバンドを使い、植生の健康状態とバイオマスを明瞭に表します。健全な植生は NIR を強く反射し、光合成のために赤色光を吸収します。このバンド構成はその差を強調するため、自然色では似て見える場合でも、生育の良い部分とストレスを受けた部分を見分けやすくなります。単純で効果的なため、植生や土地被覆の評価にリモートセンシングで広く使われています。</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>この合成は、植物が近赤外 (NIR) バンドで強く反射し赤バンドで強く吸収する性質を利用して、植生の活力とバイオマスを強調します。健全な植生がはっきり浮かび上がり、植物の密度、健康状態、生育ステージを目視ですばやく評価できます。植物は他の面よりはるかに多くの NIR を反射するため、群落の密度や被覆のわずかな違いを見つけるのに非常に効果的です。</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>この合成は、特に赤／NIR スペクトルで症状が見える前の、作物の健康状態のわずかな違いを強調します。レッドエッジはクロロフィル含量に非常に敏感なため、初期のストレス、養分欠乏、病害の発生によく反応します。</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>この合成は、赤、緑、レッドエッジのバンドをそれぞれ RGB チャンネルに割り当てます（赤：赤、緑：緑、青：レッドエッジ）。コントラストの高い表示になり、特に標準の NIR バンドが飽和している場合や詳細な目視確認で、植生と他の土地被覆を区別するのに効果的です。</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>この合成は、植生の強い反射 (NIR)、ストレスへの早い感度 (RE)、可視域 (緑) を組み合わせます。特に条植え作物で、作物同士や作物と雑草を見分けるのに効果的です。</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>従来の役割を入れ替えて植生の見え方を反転させた合成です。一般的ではありませんが、コントラストが高まり、植生のわずかなパターンが見えやすくなります。</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>この合成は、バイオマスのばらつきやわずかなストレスを強調するのに適しています。NDVI に現れる前に、植物の老化やストレスの初期兆候を見つけたい場合に有効です。</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>この合成は、2 つの短波赤外バンドと可視の青色光を組み合わせ、水分、熱異常、地表の組成に関する詳しい情報を提供します。SWIR-2 (B12) は熱や水分の変化に敏感で、SWIR-1 (B11) は植物と土壌の水分を捉えるため、乾燥地や焼失地を強調し、自然の地表と人工の地表を見分けるのに役立ちます。青バンドは地表の質感とコントラストを加えます。</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>この合成は一般に「農業用 RGB 合成」と呼ばれ、SWIR-1 の水分への感度、NIR のクロロフィル反射、青バンドの地表の見やすさを活用して、農業の状況を監視する強力な手段になります。</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>この合成は、SWIR-2（バンド 12）、SWIR-1（バンド 11）、青（バンド 2）をそれぞれ RGB に割り当てます。熱的特徴、水分、焼失地、地質構造の解析に非常に有効です。SWIR バンドは水分、鉱物組成、熱放射に敏感なため、災害監視、地表の特性把握、地質図作成に特に役立ちます。</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>特に従来の赤-NIR スペクトルで症状が見える前の、植生の健康状態と活力のわずかな違いを強調します。クロロフィル含量に非常に敏感なレッドエッジバンド (B06) を加えることで、植物のストレスをより早く検出できます。</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>レッドエッジ (B05) のクロロフィルへの感度と NIR (B08) の細胞構造への感度を利用して、作物の健康状態と群落構造のわずかな変化を強調します。NDVI などの標準的な植生指数に変化が現れる前から、ストレスを早期に検出するのに最適です。</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>この合成は、NIR による植生の健康状態に加えて、SWIR の水分への感度も取り入れています。赤バンドは裸地の識別に役立ち、全体としてバイオマスと植物の水ストレスをバランスよく表します。</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>植生の水分、焼失跡、土壌の乾燥を評価するのに有効な合成です。2 つの SWIR バンド（B11 と B12）が水分への感度を高め、NIR が群落構造を捉えます。</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>この合成は、水分、バイオマス、光合成活性を 1 つの表示にまとめます。広い範囲で作物の水ストレスや健康状態の違いを監視するのに役立ちます。</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>RGB 画像向けの定性的な表示です。赤を R、緑を G に割り当て、青 = (赤 + 緑) / 2 として青を抑え、相対的な黄化を強調します。クロロシスや老化の濃淡を確認するのに便利ですが、生物物理的な指数ではありません。</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>青と緑を入れ替えた単純な RGB の並べ替えです。植生と土壌のコントラストが高まり、作物の列や圃場のパターンがはっきりします。見た目の強調や表現重視の地図作成に使われます。</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>従来の RGB を反転させたもの（赤：緑、緑：赤、青：青）で、色の意味を入れ替えて植生と土壌の間に強いコントラストを作ります。農業分析で作物の列や群落の特徴を見やすくします。</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>超緑指数 (ExG) を使って緑の植生を強調し、土壌や人工物の表面から分離します。植物のセグメンテーションや雑草の検出に適しています。</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>従来のカラー赤外フィルムを再現します。リモートセンシングで、特に植生に対して最も一般的なフォールスカラー合成です。</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>作物のストレスと養分のばらつきの監視。生育ステージと植生密度の追跡。生育の勢いや収量性による圃場のゾーニング。可変施用（肥料、灌漑）の判断の支援。</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>養分欠乏（例：窒素）の早期発見。クロロフィルの分解と光合成活性の監視。生育の勢いによるゾーンの区別。目に見える被害が出る前の病害の発生や水ストレスの検出。</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>植生の全般的な解析。作物の健康状態の監視。バイオマスと群落密度の推定。土地被覆の分類。森林破壊／再植林の追跡。</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>植生の監視とバイオマスの推定。作物の分布図作成と収量予測。健全な植生とまばら／ストレスを受けた植生の区別。再植林や森林破壊の評価。湿地や水域の検出（水は暗色／黒に見えます）。</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>作物ストレスの早期発見。窒素レベルやクロロフィル分解の監視。作物の生育ゾーンの区別。</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>植生と裸地を高いコントラストで区別するのに最適です。作物の列、圃場境界、水域の識別に役立ちます。特に標準の NIR の飽和が問題となる場所で、植生の健康状態を評価するための特徴的な表示になります。</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>作物と雑草の区別（特に精密散布向け）。緑の作物の中での圃場の縁、雑草、裸地の識別。植生の分類やセグメンテーションに適しています。</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>バイオマスの多い作物（トウモロコシや植林地など）の群落構造やばらつきを強調します。標準の合成では均一に見えすぎる場合に便利です。</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>バイオマス蓄積の監視。群落被覆の地図作成や成熟度の解析。生育ステージ間の時系列比較に有効です。</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>焼失跡と火災の深刻度の検出。土壌水分と干ばつの監視。地質図作成。氷雲と水雲の区別。都市のヒートアイランドと土地被覆の分類。</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>作物の健康状態とストレスの監視。植物と土壌の水分の推定。焼失跡、干ばつの影響、灌漑の問題の検出。植生、裸地、都市の表面の区別。</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>焼失地の検出：最近焼けた植生や炭化した地面は B12 と B11 で強く反射し、明るく見えます。水分解析：水分の多い土壌や植物は SWIR を吸収し、暗く見えます。雪／氷の区別：可視バンドと異なり、SWIR は氷、雪、雲を区別できます。地質図作成：岩石や土壌の種類ごとに SWIR で固有の分光応答を示し、鉱物探査に役立ちます。</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>養分欠乏や病害発生の早期発見。作物の生育の勢いとクロロフィル分解の監視。精密農業のための圃場内のばらつきの把握。複雑な景観での植生分類の支援。</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>作物ストレスの早期発見（RGB で見えるようになる前）。クロロフィルへの感度：窒素含量や植物の老化の監視に役立ちます。精密農業：生育の勢いや健康状態が低下したゾーンの特定。群落密度と構造の解析。</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>作物の状態と水分。干ばつストレスの早期発見。焼失跡と土壌劣化の検出。</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>火災の深刻度の地図作成。土壌水分と干ばつの解析。火災被害と焼失後の植生回復。</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>植生の初期ストレスや被害の特定。作物のゾーニングと管理。植生タイプの区別。</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>クロロシス／老化のすばやい確認。残渣と群落の区別。ストレスのグラデーション表示。教育用／表現重視の表示。</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>作物の列の見やすさの向上。圃場パターンの解析。土壌と植生のコントラスト。農地の監視。</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>作物の列の明確な区分。群落の構造と密度の表示の向上。農地の地図作成と監視。</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>作物中の雑草の検出。植生のセグメンテーション。群落の縁の検出。</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>植生の活力とバイオマスの監視。林業と森林破壊の検出。作物の健康状態の概観。</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>健全な植生：非常に明るいライムグリーン。土壌：紫系（明るいラベンダーから濃い紫）。水域：濃い紫から深い青。植生と他の土地被覆とのコントラストが高い。</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>健全な植生：粒状の質感をもつ非常に明るい黄色。ストレスを受けた部分：黄色の濃さのわずかな違い、または黄緑。植生のない部分：深く鮮やかな青。植生と裸地とのコントラストが高い。</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>健全な植生は明るい赤や深紅で表示されます。乾燥した、まばらな、またはストレスを受けた植生はくすんだ赤や黄色がかった色になります。市街地や建物は青灰色や緑がかった色に、水域は非常に暗いか黒になります。</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>健全な植生：粒状の質感をもつ鮮やかなマゼンタ／ピンク。背景／土壌：シアン、マゼンタ。植生と土壌とのコントラストが高い。</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>健全な植生は赤系で明るく、またははっきり表示されます。ストレスを受けた部分は、特に緑青系でくすんだり色あせたりして見えることがあります。</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>植生：非常に明るい白から水色で、ほとんど光って見えます。土壌：はっきりした黄橙色の線。植生と他の土地被覆とのコントラストが高い。</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>健全な植生（樹木／低木）：鮮やかな黄色／金色。畑作物：列がはっきりした鮮やかなオレンジから赤褐色。植生のない部分／土壌：濃い青から青緑。</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>植生（樹木／密な部分）：鮮やかなオレンジ／赤系。畑作物：はっきりした水色の線が入った落ち着いた赤褐色。植生のない部分（道路、建物）：明るいシアン／水色。影：暗く、ほぼ黒。</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>健全な植生：明るい黄橙系。ストレスを受けた植生：緑がかった、または彩度の低い色。土壌／小道：紫系。水域：濃い青から黒。健全な植生とストレスを受けた植生とのコントラストが高い。</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>焼失／乾燥地：明るい黄色または白。植生のある、または湿った部分：濃い緑から紫。市街地や岩石の表面：水色からマゼンタ。水域：非常に暗いか黒。</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>健全で密な植生：緑系。ストレスを受けた、または乾燥した植生：黄色から茶色。裸地や市街地：青みがかった色から紫。水域：NIR と SWIR の吸収により暗く見えます。</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>焼失跡と乾燥した土壌：明るい黄色、オレンジ、ピンクがかった色。植生：暗い（水分により SWIR 反射が低い）。雪と氷：水色またはシアン。水域：黒または非常に暗い。市街地と露出した岩：組成により灰色からマゼンタ。</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>健全な植生：明るい赤またはピンク。ストレスを受けた、またはまばらな植生：くすんだ赤または紫がかった色。裸地：多くは灰色または茶色。水域：暗い（NIR 反射が低い）。</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>健全な植生：明るい赤からピンク。ストレスを受けた、または老化した植物：くすんだ赤または茶色がかった色。裸地：青灰色またはわずかに緑。水域：NIR の強い吸収により暗いか黒。</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>健全な植生：明るい赤。乾燥地や裸地：青から紫。湿った、または密な部分：黄色／緑。</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>湿った植生：赤みがかった色。焼失／乾燥地：明るい青またはシアン。密な森林：深い赤または暗い色。</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>健全な植生：緑から黄緑。水ストレスを受けた部分：オレンジまたは茶色。乾燥した土壌や市街地：ピンク、マゼンタ、または青。</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>クロロシス／老化、または乾燥した植生／残渣：明るい黄色／金色。旺盛な植生：緑。裸地：黄褐色／灰色。影／水：暗い。</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>植生：鮮やかな紫／マゼンタ系。土壌：茶灰色。作物の列：はっきり区別されます。植物と土壌のコントラストが強調されます。</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>植生：鮮やかなオレンジ／赤系。土壌：濃い緑から灰緑色。作物の列：強い色のコントラストで非常にはっきりします。</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>植生：鮮やかな赤橙系。土壌と残渣：青灰色／シアン。作物の列：強いコントラストで非常にはっきりします。</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>植生：明るい白から水色。背景／土壌：深く鮮やかな青。植生と地面とのコントラストが高い。</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Magic ツールを起動できません：--onnxmodel で指定したモデルファイルが存在しません (%1)。</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Magic ツールを起動できません：--onnxmodel で指定したモデルファイルは暗号化モデル (.eonnx) ではありません：%1。</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Magic ツールを起動できません：--onnxmodel で指定したモデルファイルを読み込めません (%1)。</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Magic ツールを起動できません：ネットワークが暗号化されていますが、モデルキーが設定されていません。</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Magic ツールを起動できません：設定されたモデルキーが 16 進数 64 桁ではありません。</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>モデルキーは16進数64桁（0-9、a-f）です。</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>下にモデルキーの16進数64桁を入力してください。キーはその後、暗号化されて設定に保存されます。</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>わからない</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>ナッツ・果樹園</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>アーモンド</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>リンゴ</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>アボカド</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>かんきつ類</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>ヘーゼルナッツ</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>核果類</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>クルミ</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>休眠期／衛生管理（マミー）</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>芽のふくらみ（ポップコーン）</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>開花（満開）</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>落花／ジャケット</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>果実の発育（肥大）</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>外皮の裂開（成熟）</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>収穫（振動／地面）</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>収穫後（老化）</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>休眠期（せん定）</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>発芽（グリーンチップ）</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>ピンク（つぼみ密集）</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>開花（中心花）</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>果実の発育（緑）</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>着色（成熟）</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>収穫適期</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>新梢の伸長</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>開花（円錐花序）</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>着果（ピンヘッド）</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>果実肥大</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>収穫適期（乾物率）</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>新梢の伸長（新しい生育）</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>開花（白）</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>生理落果（ジューンドロップ）</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>ベレゾン（着色）</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>休眠期（尾状花序あり）</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>尾状花序の伸長（雄花の開花）</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>展葉（栄養成長）</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>堅果の発育（房）</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>成熟（褐色の総苞）</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>収穫（地面への落下）</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>栄養成長</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>開花（花序）</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>ベレゾン（着色）</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>休眠期</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>開花（ピンク／白）</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>がく割れ</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>核の硬化</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>最終肥大（着色）</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>休眠期（落葉）</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>尾状花序の展開（雄花の開花）</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>展葉／開花（雌花）</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>収穫（振動）</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>休眠／休止期</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>発芽／新梢の伸長</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>開花</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>着果（初期発育）</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>果実肥大（充実）</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>成熟</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>収穫後</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>条植え作物</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>キャベツ</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>トウモロコシ</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>ワタ</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>ジャガイモ</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>カボチャ</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>ダイズ</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>テンサイ</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>サトウキビ</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>ヒマワリ</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>タバコ</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>トマト</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>定着（移植）</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>ロゼット（栄養成長の拡大）</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>結球開始</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>結球肥大</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>収穫適期（成熟）</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>過熟（裂球）</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>出芽 (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>栄養成長初期 (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>栄養成長中期 (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>栄養成長後期／畝間の閉鎖 (V7～VT 前)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>雄穂抽出・絹糸抽出 (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>登熟 (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>成熟／老化 (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>定着 (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>栄養成長／つぼみ形成 (V5～開花前)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>さく果の発達（カットアウト）</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>開じょ（成熟）</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>収穫適期（落葉処理済み）</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>出芽（ステージ 1）</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>栄養成長（ステージ 2）</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>畝間の閉鎖（ステージ 3）</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>開花（任意）</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>茎葉の維持／塊茎肥大（ステージ 4）</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>老化（ステージ 5）</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>茎葉処理／枯凋</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>出芽（子葉）</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>定着（ロゼット）</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>つるの伸長（側方成長）</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>果実の発育（茎葉最大）</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>老化（茎葉の枯れ上がり）</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>成熟（着色）</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>定着 (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>栄養成長 (V3～開花前)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>開花 (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>莢の発達 (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>成熟／老化 (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>収穫適期 (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>定着（幼苗）</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>急速な生育（畝の被覆）</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>群落の閉鎖 (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>糖の蓄積（維持）</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>老化／収穫前</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>収穫（茎葉切除）</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>出芽（萌芽）</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>分げつ（群落の確立）</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>大成長期（茎の伸長）</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>開花（出穂）</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>倒伏（構造の変化）</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>収穫適期（焼却／乾燥処理）</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>定着 (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>栄養成長 (V8～つぼみ前)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>つぼみ／星形期 (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>開花 (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>成熟／老化 (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>収穫適期 (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>移植／活着</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>ロゼット（栄養成長初期）</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>急速な生育／茎葉の充実</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>つぼみ形成</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>開花（遅延／見落とし）</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>心止め（花の除去後）</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>成熟</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>収穫（葉かき／刈り取り）</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>栄養成長（茎葉の充実）</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>緑果（発育）</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>催色期（着色）</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>完熟（成熟）</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>収穫適期（株の老化）</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>群落の閉鎖（栄養成長の最大期）</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>開花／出穂</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>果実／子実の充実</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>成熟（老化）</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>麦類</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>オオムギ</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>エンバク</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>イネ</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>ライムギ</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>コムギ</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>出芽（幼苗）</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>分げつ（栄養成長）</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>茎立ち</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>出穂（芒の抽出）</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>登熟（直立）</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>成熟（穂の傾き）</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>出穂（円錐花序）</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>登熟（緑）</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>成熟（白化）</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>移植／出芽</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>茎立ち（緑の茎葉）</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>出穂（穂の抽出）</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>登熟（垂れ下がり）</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>成熟（黄金色）</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>出芽</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>分げつ</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>茎立ち（高い）</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>出穂（青緑）</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>開花（花粉の飛散）</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>成熟</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>分げつ（群落の拡大）</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>茎立ち（節間伸長）</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>出穂（穂の抽出）</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>開花（開やく）</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>出穂（穂の抽出）</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>登熟（緑）</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>ブドウ園・プランテーション</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>クリスマスツリー</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>コーヒー</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>ブドウ</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>アブラヤシ</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>苗木／定植</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>刈り込み直後（整形）</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>出荷適期（収穫）</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>切り株（収穫後）</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>休眠／乾季</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>開花（花）</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>緑色の果実（果実の充実）</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>成熟（着色）</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>収穫適期（赤い果実）</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>収穫後（一斉摘み取り）</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>休眠期（冬季せん定）</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>発芽／初期の新梢</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>樹冠の発達（栄養成長）</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>収穫適期（糖度）</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>収穫後（落葉）</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>未成木（0～3 年）</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>若木の結実期（調査）</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>成木の盛果期（最大収量）</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>成熟（オレンジ色の果房）</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>老齢園（改植時期）</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>休眠／管理</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>発芽／新梢の伸長</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>栄養成長初期</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>栄養成長中期</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>開花前</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>開花</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>着果／さく果・塊茎の形成</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>肥大／充実</translation>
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
        <translation>線</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>エクスポートが完了しました：ファイルは %1 にあります</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>%1 への添付ファイル</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>オルソモザイク</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>表層モデル</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>レイヤーの詳細</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>ヒストグラム均等化</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>選択した最小値</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>選択した最大値</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>範囲外の値</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>レイヤーの面積</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>高さの標準偏差</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>平均の高さ（表示範囲）</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>高さの標準偏差（表示範囲）</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>指数の標準偏差</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>平均指数（表示範囲）</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>指数の標準偏差（表示範囲）</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>ターゲット作業と処方マップ</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>処方表</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>散布量</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>量</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>被覆率</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>合計：</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>散布面積</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>平均散布量（散布面積）</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 はフォルダーです：ファイル名を入力してください。</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>ファイル名の先頭にピリオドは使えません。</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>新しいフォルダーの名前を入力してください。</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>フォルダー名には / や \ を含めることはできず、. や .. にすることもできません</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 はファイルです。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>小（高さ %1 px）</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>大（高さ %1 px）</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>特大（高さ %1 px）</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>ファイル &apos;%1&apos; を削除できませんでした。</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>ディレクトリ &apos;%1&apos; を削除できませんでした。</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>ディレクトリ &apos;%1&apos; をコピーできませんでした。</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>ファイル &apos;%1&apos; をコピーできませんでした。</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>ファイル &apos;%1&apos; は既に存在するためコピーできませんでした。</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>ファイル &apos;%1&apos; を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>ファイル &apos;%1&apos; を開けません。</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>ファイル &apos;%1&apos; を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>表層モデル</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>インポート済み</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>処理済み</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>約 %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>赤-緑</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>グロー</translation>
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
        <translation>情報がありません</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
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
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>注文の作成に失敗しました。</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>注文を開始しました。</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>ダウンロードしてレイヤー「%1」を作成してください。</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>レイヤー「%1」を作成しました。</translation>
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
        <translation>%1 NDVI：%2 雲量：%3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>レイヤーが選択されていません</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Tillora からアップロードしました。</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>アップロード中…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>アップロードを停止</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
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
        <translation>名前のない地図 %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>名前のないプロジェクト %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>プロジェクトを読み込み中…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>インポートエラー</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>次のプロジェクトでインポート中にエラーが発生しました</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>次のプロジェクトファイルでインポート中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>エクスポートを停止</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>インポートを停止</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>エクスポートが完了しました</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>エクスポートエラー</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>次のプロジェクトでエクスポート中にエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>プロジェクトが選択されていません</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>%n 件中 %1 件のプロジェクトを選択。必要な容量：約 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>利用可能な容量：%1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>ターコイズ</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>フクシア</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>ネオングリーン</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>明るい緑</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>道路の背景地図が設定されていません</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>衛星の背景地図が設定されていません</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1：設定ファイルの [Deployment] に %2 を設定するか、設定の「背景地図」でカスタム背景地図を設定してください。</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>レイヤーを作成できる背景地図が表示されていません。地図の下で「衛星」または「道路」を選択してください。</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>衛星</translation>
    </message>
    <message>
        <source>map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>道路</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>背景地図レイヤー</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>すべてのプロジェクト</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>農場</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>組織</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>作物の種類</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>品種</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>更新日で並べ替え</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>名前で並べ替え</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>（逆順）</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>標準 (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>高解像度 (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>選択…</translation>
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
        <translation>交差する項目を取得中…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>選択した項目を準備中…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>TIFF 画像</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF と JPG 画像</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF 画像</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>約 %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>無制限</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>クラウドが設定されていないため、ここでは衛星画像を検索・購入できません。設定ファイルの [Deployment] に AccountHost を設定してからログインしてください。</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>凸包とバッファーを計算中…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>凸包を計算中…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>バッファーを生成中…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>選択した注釈に穴が 1 つ以上含まれています。KWARELcloud は現在穴に対応していないため、アップロード時に削除されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>KWARELcloud は頂点が 1000 を超えるポリゴンにまだ対応していないため、少なくとも 1 つの注釈を除外しました。</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>選択した注釈に MultiShape が 1 つ以上含まれています。KWARELcloud は MultiShape 注釈にまだ対応していないため、アップロード時に単一の図形に分割されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>選択した注釈に添付ファイル付きの MultiShape が 1 つ以上含まれています。添付ファイルは分割後の図形のうち 1 つにのみ適用されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud は 1 つの注釈に複数の画像添付ファイルを付けることに対応していません。1 つ以上の注釈で最初の画像のみがアップロードされます。</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>約 %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>申し訳ありません。現在対応している作物の種類は次のとおりです：</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>このエクスポートには圃場境界がちょうど 1 つ必要です。</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>散布量 %1 は ISO-XML に書き込めません。</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>作業にエクスポートする圃場境界がありません。</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>セルサイズ %1 m ではグリッドを作成できません。</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>%1 m セルのグリッドは ISO-XML には大きすぎます。</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>このエクスポートには圃場境界が必要です。</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>作業を作成中…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>作業レイヤーを作成中…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>エクスポートで一時フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>この種類のエクスポートは利用できません。</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>ガロン</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>リットル</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>ポンド</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>キログラム</translation>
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
        <translation>対応作物を取得中…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>レポートを生成中…</translation>
    </message>
</context>
</TS>
