<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>평균 높이(표시 영역)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>지수 값</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>평균 지수(표시 영역)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>%1 %2에서 %3 %4에 생성됨</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>타사 라이선스</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1은(는) %2에서 개발한 독자 기술을 기반으로 합니다. 또한 아래에 명시된 자유 소프트웨어 및 오픈 소스 소프트웨어를 사용합니다.</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>모든 면 주석</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>위치, 길이, 면적 또는 개수</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>첨부</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>면 주석</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>주석 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>그리드를 단일 살포량으로 미리 채울 주석을 선택하세요</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>주석 출처</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>주석 선택</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>이 레이어에 주석이 없습니다</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>마이그레이션 중…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>첨부 파일 %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>이 사진을 표시할 수 없습니다.</translation>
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
        <translation>기본 레이어 변경 중…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>기본 레이어 없음</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>현재 기본 레이어</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>기본 레이어가 프로젝트에 없습니다. 이 기본 레이어로 다시 바꿀 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>배경 지도</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>표준 배경 지도</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>사용자 지정 배경 지도</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>예:</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>선택한 사용자 지정 배경 지도의 콘텐츠를 사용하는 데 필요한 권리를 구매했거나 취득했는지 확인하세요.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>이 설치에는 표준 베이스맵이 구성되어 있지 않습니다(설정 파일의 [Deployment] 아래 SatelliteTileUrl 또는 StreetTileUrl): 지도에는 사용자 지정 베이스맵이 표시되거나 아무것도 표시되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>기존 경계 선택</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>사용 가능한 경계가 없습니다</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>도형 가져오기</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>위성 영상 선택</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>%1 버퍼</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>자르기에 사용</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>셀을 만들 영역을 정하려면 경계를 하나 이상 선택하세요</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>필지 경계</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>없음. 먼저 필지 경계를 그리거나 가져오세요. 셀은 그 안에 만들어집니다.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>장애물</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>선택한 경계가 레이어와 겹치지 않습니다.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>장애물로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>경계로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>주석으로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>모두 복제</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>모두 장애물로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>모두 주석으로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>모두 경계로 변환(사본 생성)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>추가 구매</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>카메라 매개변수 파일</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>처리 중에 사용할 카메라 매개변수가 들어 있는 파일을 지정하세요.

파일 형식은 지식 베이스를 참조하세요.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>현재 연결된 파일</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>지정된 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>XML 파일</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>잘못된 고도</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>잘못된 위치</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>왼쪽 지도: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>오른쪽 지도: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>레이어로 복사</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>복사할 레이어를 선택하세요</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>복사할 다른 영상 레이어가 없습니다.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>작업 레이어를 만들려면 영상 레이어가 있는 프로젝트를 여세요.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>작업 레이어 만들기</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>도움말 및 자료</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>조직 변경</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>그룹 없음</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>자료</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>저장 폴더</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>위성 데이터 구매</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>멀티스펙트럼 레이어 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>NDVI 레이어 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>경계 면적: %1(%2까지 버퍼)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>경계 면적: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>총 과금 면적: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>잔액</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>새 잔액</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>크레딧이 부족합니다. 레이어를 만들려면 추가로 구매하세요.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>레이어를 Tillora로 다운로드할 수 있게 되면 이메일로 알려 드립니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>구매하고 레이어 만들기</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>적용하기 전에 처방 지도를 확인하세요</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>내보낸 파일은 영상과 사용자가 선택한 살포량으로 만들어집니다. 이는 제안일 뿐 보증이 아닙니다. 구역, 살포량, 필지 경계와 함께 살포하는 기계나 드론의 설정을 확인하세요. 처방 지도를 적용하는 방식에 대한 책임은 사용자에게 있습니다.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>자세한 정보</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>확인했습니다</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>내 데이터로 학습</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>이 옵션을 켜면 표시한 예시 주변 영역의 데이터를 %1 비공개 서버로 보내 이 도구와 다른 도구를 사용자 여러분을 위해 개선합니다. 다음 정보를 보냅니다.</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>위치 정보가 있는 영상 데이터</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>표시한 예시의 위치와 크기</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>세기 또는 무시로 표시됨</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>레이어 이름</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>레이어 크기(면적)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>레이어 획득 시각(원본 촬영 시각)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>작물 종류, 작물, 생육 단계 및 &quot;메모&quot;에 입력한 텍스트</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>생성된 결과의 이름</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>프로젝트 이름</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 사용자 계정 번호</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>구멍 추가</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>하위 폴리곤 추가</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>치수 표시</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>선택한 항목 삭제</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>이 도구는 이 빌드에서 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>구역 설정에 사용할 셀을 제한합니다. 스팟 살포에서 일정 크기 이상의 잡초 군락만 대상으로 할 때 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>셀당 최소 표시 픽셀 수</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>제외 안 함</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>완전히 제외</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>주석 내보내기</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>이 레이어에는 주석이 없습니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>경계 내보내기</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>아직 경계가 없습니다.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>장애물</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>아직 장애물이 없습니다.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>MyJohnDeere 호환</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>모두 선택 해제</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>통계 내보내기</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>레이어 선택</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>통계는 표면 모델과 지수 레이어에 대해 내보낼 수 있지만 이 프로젝트에는 없습니다.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>소수점 기호</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>마침표(1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>쉼표(1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>다른 형식으로 내보내기</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>대상 폴더 선택</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>파일 형식</translation>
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
        <translation>셰이프파일</translation>
    </message>
</context>
<context>
    <name>ExportGeometryFileDialog</name>
    <message>
        <source>KML files</source>
        <translation>KML 파일</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>셰이프파일</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>GeoJSON 파일</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>다른 형식으로 내보내기</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>레이어 내보내기</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>내보낼 레이어 선택</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>이 프로젝트에는 영상 레이어가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>내보내기 설정</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>내보내기 유형</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(표시된 RGB 데이터, JPEG 압축)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(모든 색상 밴드, 무손실 압축)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>둘 다</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>개요(영상 피라미드)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>개요를 사용하면 이를 지원하는 앱에서 더 부드럽게 표시되지만 디스크 공간이 추가로 필요합니다.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>개요 없음</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>내장 개요</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>영상 축척</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>총 내보내기 크기(약):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>계산 중…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>표적 작업</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>통계(CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>PDF 보고서</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>물 관리</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>로그 파일</translation>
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
        <translation>XAG 경계 미션</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>XAG VRA 미션</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras(T 시리즈)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>DJI Agras 경계 미션</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>DJI Agras VRA 미션</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>TopXGun 경계 미션</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>TopXGun VRA 미션</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Talos 드론</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Talos 경계 미션</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Talos VRA 미션</translation>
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
        <translation>AgroSol GCS 경계 미션</translation>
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
        <translation>EAVision 경계 미션</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>EAVision VRA 미션</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation(L 및 S 시리즈)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>일반 트랙터/방제기</translation>
    </message>
    <message>
        <source>Shapefile</source>
        <translation>셰이프파일</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>Export operations</source>
        <translation>작업 내보내기</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>작업 레이어</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>이 프로젝트에는 작업 레이어가 없습니다. 먼저 작업 도구로 만드세요.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>내보낼 대상</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>이 살포량 분포로는 셰이프파일 내보내기를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>살포량이 지정된 셀이 없습니다</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>이 내보내기 형식은 살포량이 지정된 셀을 이만큼 많이 내보낼 수 없습니다. 셀 크기를 더 크게 하여 작업을 만드세요.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>이 내보내기 형식은 살포량을 최대 3개까지 지원합니다.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>이 내보내기 형식은 다음 살포량 단위만 지원합니다: %1, %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>부피</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>무게</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>이 내보내기 형식은 %1까지의 면적만 지원합니다. 현재 면적은 %2입니다.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>작업 이름에 잘못된 문자가 있습니다(%1 사용 불가). 이름을 바꾸고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>이 내보내기 형식은 살포량을 하나만 지원합니다.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>%1 미션은 여러 경계나 MultiPolygon 경계를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>이 내보내기 형식은 %1보다 작은 셀을 내보낼 수 없습니다. 셀 크기를 더 크게 하여 작업을 만드세요.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>이 내보내기 형식은 %1보다 큰 셀을 내보낼 수 없습니다. 셀 크기를 더 작게 하여 작업을 만드세요.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>살포량 0 구역 추가</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>구멍을 장애물로</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>구멍을 비살포 구역으로</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>셀 크기(m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>비행 고도</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>살포 폭</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>미션은 이 고도로 비행하며 이 폭으로 살포합니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>새 폴더 이름</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>파일 1개 선택됨</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>파일 %1개 선택됨</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>PDF 보고서 내보내기</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>레이어 선택</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>이 프로젝트에는 보고서에 넣을 레이어가 없습니다.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>필지 보고서 포함</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>배경 지도 포함</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>내 연락처 정보 사용</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>용지 크기</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>레터</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF 파일</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>스냅샷 내보내기</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG 이미지</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 이미지</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>현재 보기</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>전체 지도</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>라벨 크기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>배경 지도 포함</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>경계 포함</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Trimble 멀티플레인 내보내기</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>표면 모델 선택</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>이 프로젝트에는 표면 모델이 없습니다.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>필지 경계 선택</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>이 표면 모델 위에 있는 필지 경계가 없습니다.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>주 기준점 선택</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>아직 주 기준점이 없습니다</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>약 %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>XYZ 점 내보내기</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>표면 모델</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>이 프로젝트에는 표면 모델이 없습니다.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>투영 좌표(미터)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>지리 좌표(위도, 경도)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>그리드 해상도</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>점:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>파일 크기:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>좌표계:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Vadud Oravurov 생성</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>오프라인 상태입니다</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>오프라인 상태입니다. 필지 분석은 클라우드 서비스에서 만들어집니다. 생성하려면 인터넷에 연결하세요.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Vadud Oravurov 표시</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Vadud Oravurov 삭제</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>구성된 클라우드 서비스가 없습니다</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>필드 인사이트는 클라우드 서비스가 만들지만 이 설치에는 구성된 서비스가 없습니다(설정 파일의 [Deployment] 아래 AccountHost).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>필터 기준</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>작업 레이어의 세밀도를 결정할 그리드를 정의하세요</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>주석 표시</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>경계 표시</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>셀 크기</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>가로 오프셋</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>세로 오프셋</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>농장</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>이름 없는 농장</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>새 농장</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>농장 편집</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>이름 없는 고객</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>새 고객</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>고객 편집</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>조직</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>이름 없는 조직</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>새 조직</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>조직 편집</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>작물 종류</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>이름 없는 작물 종류</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>새 작물 종류</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>작물 종류 편집</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>품종</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>이름 없는 품종</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>새 품종</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>품종 편집</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>지난 %n년 동안 결과를 찾을 수 없습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>새 영상 주문</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>도움말 및 자료</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>동영상 튜토리얼</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>웨비나</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>지식 베이스</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>지원팀에 문의</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>교육</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>지수 레이어 픽셀의 색상과 투명도를 조정합니다. 구역 설정에는 표시되는 픽셀만 사용됩니다. 필요하면 토양을 가리는 데 사용할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>GeoTIFF 가져오는 중…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>파일 가져오기</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>위성 데이터</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>드론 촬영</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>영상</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>기타 지도</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>배경 지도에서</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>영상 선택</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>영상 폴더 선택</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>GeoTIFF 파일 선택</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>지수 계산기</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>사용자 지정 지수는 원본 레이어의 밴드로 만든 수식입니다. 예: (nir - red) / (nir + red). 밴드나 키를 클릭하면 커서 위치에 삽입되고, C를 누르면 수식이 지워집니다. 지도에서 수식을 미리 보고 이름을 붙여 새 레이어로 저장하세요. 저장한 수식은 이름 입력란 아래에 다시 표시됩니다.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>원본 레이어</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>영상 레이어 없음</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>지수 이름 지정 / 불러오기</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>이름을 지정하거나 저장된 지수를 불러오세요</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>이 이름의 지수가 다른 수식으로 저장되어 있습니다.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>밴드</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>예: (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1(%2번째 문자)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>수식 지우기</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>수식을 미리 보고 이름을 지정하여 새 지수 레이어로 저장하세요.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>수식을 평가할 때 변수 &quot;%1&quot;의 미터법 단위는 &quot;%2&quot;입니다.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>잘못된 수식</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>사용자 지정 지수 저장 중…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>잘못된 문자</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>괄호가 없습니다</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>괄호가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>인수 개수가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>예기치 않은 기호</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>변수를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>구문 오류</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>지수 생성기</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>식생 지수는 영상의 밴드를 픽셀마다 하나의 값으로 결합하여 작물의 생육 세력을 나타냅니다. NDVI와 NDRE에는 근적외선 밴드가 필요하고, VARI와 TGI는 일반 컬러 사진으로도 사용할 수 있습니다. 선택한 지수는 각각 새 레이어가 되며 지도에서 범례와 함께 색이 입혀집니다.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>원본 레이어</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>영상 레이어 없음</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>지수</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1(이미 레이어 있음)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>다시 생성하면 새 이름으로 사본이 추가됩니다.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>지수를 생성하려면 영상 레이어를 추가하거나 가져오세요.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>이 레이어의 밴드로는 기본 제공 지수를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>지수 %1개 생성</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>사용자 지정 지수…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>지수 생성 중…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>모두 선택 해제</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>마커로 저장</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>국가/지역</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>사진 가져오기</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>파일 가져오기</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>모두 복사</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>이 레이어에서 모두 복제</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>모두 다른 레이어로 복사</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>모두 경계로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>모두 장애물로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>아직 주석이 없습니다. 지도에서 주석 도구로 점, 선 또는 면을 추가하세요.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>이 레이어에서 복제</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>다른 레이어로 복사</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>경계로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>장애물로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>첨부 파일</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>사진 추가</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>도형 편집</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>도형 완료</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>개별 부분으로 복사</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>도형 변경 취소</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>지도에서 꼭짓점을 끌어 도형을 변경하세요.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>작업의 기본 레이어로 사용할 레이어를 선택하세요</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>아직 지수 레이어가 없습니다</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>구역 설정으로 작업을 미리 채우려면 지수 레이어가 필요합니다.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>기본 레이어</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>색상표</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>값 범위</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>히스토그램 평활화</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>범위 밖의 값에 색 지정</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>색상 재설정</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>지도에 표시</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>밴드 조합</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>빨강은 %1, 초록은 %2, 파랑은 %3을(를) 나타냅니다.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>수식</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>밴드</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>데이터 유형</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>좌표계</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>촬영일</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>처리 옵션</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>위성 영상 이용 조건</translation>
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
        <translation>경계</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>표적 작업</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>위성 영상</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>배경 지도 레이어</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>정사모자이크</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>식생 지수 %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>식생 지수</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>표면 모델(높이)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>영상 없음</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>촬영 시각은 각 지도에 사용된 사진의 시각입니다.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>정보를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, 지도에 사용된 사진</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>레이어 설정</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>이 레이어는 처리 중입니다.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>표적 작업</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>기본 레이어</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>레이어 유형 선택</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>가져올 레이어 유형을 선택하세요:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>식생 지수</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(예: NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>수치표면모델</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(고도 데이터)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>경계 표시</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>아직 레이어가 없습니다. 가져오기로 드론 영상이나 GeoTIFF 지도를 추가하세요.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>처리 중…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Magic 선택 도구</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>식물</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>식물 개수 세기 도구</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>경계와 장애물 표시</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>지도에 표시</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>법적 고지</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>%1 소프트웨어를 사용하기 전에 이 최종 사용자 사용권 계약(&quot;EULA&quot;)을 주의 깊게 읽으세요.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>이 개인정보 처리방침은 %1 소프트웨어 솔루션 및 제품의 사용을 규정하는 최종 사용자 사용권 계약(&quot;EULA&quot;)을 보완하는 안내 문서입니다.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>언어, 단위 및 국가/지역 설정</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>원하는 언어, 국가/지역 및 측정 단위를 선택하거나 기본값을 그대로 두세요. 나중에 설정 메뉴에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>국가/지역</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(날짜, 숫자, 시간 형식을 정합니다)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>미터법</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>야드파운드법</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>여기에서 가입</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>여러 계정을 사용하시나요?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>프로젝트는 해당 프로젝트를 만든 계정으로만 접근할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>위성 영상 이용 조건</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>이 프로젝트에는 상용 위성 영상이 포함되어 있습니다. 라이선스상 자체 작업에만 사용할 수 있으며, 내보낸 영상을 제3자에게 전달하지 마세요.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>프로젝트 %n개를 %1(으)로 내보냈습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>로그 파일 내보내기</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>높이(%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>내 위치 표시</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>픽셀 값</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>구역 %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>빈 셀</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>처리 안 함</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>살포량 %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>올바른 배경 지도 URL을 입력하세요</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos;은(는) 지원되지 않습니다</translation>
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
        <translation>%1 x %2 픽셀</translation>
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
        <translation>미리 보기 해상도(%1)로 표시 중입니다. 전체 해상도(%2)는 데이터를 구매하면 생성됩니다.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>최소 과금 면적은 %1입니다. 다음을 켜면</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>%1 버퍼</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>추가 요금 없이 다운로드 영역을 넓힐 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>로그인되었습니다. 계속하려면 Tillora로 돌아가세요. 이 페이지는 닫아도 됩니다.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>새 프로젝트</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>프로젝트 &apos;%1&apos;을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>제거할 수 없음: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>다음 프로젝트 파일을 제거할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>파일 불러오기 오류</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>GeoTIFF 파일 &apos;%1&apos;을(를) 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>지도가 삭제됩니다.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>로그 파일을 저장하시겠습니까? (지원팀의 추가 분석에 필요합니다)</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>경계 &apos;%1&apos;을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>경계 오류</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>새 경계를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>파일 &apos;%1&apos;을(를) 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>영상 정합 실패</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>영상을 정합하는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>영상을 정합하는 중에 오류가 발생했습니다. 지도가 삭제됩니다.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>내보내는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>레이어 자르기 실패</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>하나 이상의 레이어를 자르지 못했습니다.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>지수 생성 실패</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>하나 이상의 지수를 생성하지 못했습니다.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>이 프로젝트를 열려면 최신 버전의 %1을(를) 다운로드하여 설치하세요.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>지금 다운로드</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>폴더 만들기 실패</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>필요한 애플리케이션 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>프로젝트 작업을 할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>저장 폴더에 쓰기 권한이 있는지 확인하거나 설정 메뉴에서 저장 폴더 경로를 변경하세요</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>다운로드 취소 확인</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>다운로드를 중지하고 위성 데이터 도구를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>그리드 준비 실패</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>그리드를 준비할 수 없습니다. 자세한 내용은 로그 파일을 확인하세요.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>주석 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>파일 &apos;%1&apos;에 지원되는 지오메트리가 없습니다.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>프로젝트 가져오기 확인</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>프로젝트 &apos;%1&apos;을(를) 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>위성 다운로드 한도 도달</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>월간 위성 데이터 다운로드 한도에 도달했습니다. 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>장애물 &apos;%1&apos;을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>장애물 오류</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>새 장애물을 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>서버에서 조직 정보를 가져오는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>경계 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>장애물 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>폴더를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>저장 폴더를 찾을 수 없습니다. 설정 메뉴에 지정된 &quot;데이터 저장 폴더&quot;에 접근할 수 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>루트 폴더 선택됨</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>드라이브의 루트 폴더는 데이터 저장 폴더로 사용할 수 없습니다(선택한 폴더: &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>기기의 저장 공간이 부족하여 프로젝트 &apos;%1&apos;을(를) 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>프로젝트 &apos;%1&apos;이(가) 이미 있어 가져오지 않습니다. 기존 프로젝트를 사용하세요.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>마이그레이션 실패</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>프로젝트 &apos;%1&apos;이(가) 이미 있어 마이그레이션하지 않습니다. 기존 프로젝트를 사용하세요.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>프로젝트 &apos;%1&apos;의 내용을 가져오는 중에 오류가 발생했습니다. 다른 이름으로 이미 가져온 프로젝트가 아닌지 확인하세요.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>프로젝트를 내보내는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>프로젝트 이름 바꾸기 실패</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>프로젝트 &apos;%1&apos;의 이름을 &apos;%2&apos;(으)로 바꾸지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>프로젝트 설명을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>첨부 파일 추가 실패</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>주석 첨부 파일 &apos;%1&apos;을(를) 추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>복사하여 개별 점 만들기</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>개별 점을 만들 때 첨부 파일과 설명은 복사되지 않습니다. 원본 주석은 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>이전 데이터를 불러올 수 없음</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>이 버전의 %1은(는) 버전 %2 이전 버전으로 만든 데이터를 불러올 수 없습니다. 이 버전을 제거하고 %1 %3을(를) 설치하세요.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>다운로드하려면 여기를 클릭하세요</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>복사하여 개별 폴리곤 만들기</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>개별 폴리곤을 만들 때 첨부 파일과 설명은 복사되지 않습니다. 원본 주석은 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>권장 이미지 크기 초과</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>1MB 이하의 정사각형 이미지를 권장합니다.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>사용자 지정 PDF 로고 파일을 저장하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>사용자 지정 PDF 데이터를 저장하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>죄송합니다. 현재 위성 서버가 과부하 상태입니다. 최소 2분 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>로그 파일 오류</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>로그 파일 %n개를 수집하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>변경 사항 취소 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>이 장애물의 변경 사항을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>디스크 공간이 충분한지 확인할 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>프로젝트 %n개에서 농장 &apos;%1&apos;을(를) 제거하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>프로젝트 불러오기 실패</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>지도 &apos;%1&apos;을(를) 만드는 중에 오류가 발생하여 삭제됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>프로젝트 %n개에서 고객 &apos;%1&apos;을(를) 제거하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>프로젝트 %n개에서 조직 &apos;%1&apos;을(를) 제거하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>프로젝트 %n개에서 작물 종류 &apos;%1&apos;을(를) 제거하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>프로젝트 %n개에서 품종 &apos;%1&apos;을(를) 제거하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>프로젝트 그룹 설정 실패</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>농장을 &apos;%1&apos;(으)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>고객을 &apos;%1&apos;(으)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>조직을 &apos;%1&apos;(으)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>작물 종류를 &apos;%1&apos;(으)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>품종을 &apos;%1&apos;(으)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>위성 데이터 가져오기 실패</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>위성 데이터 제공업체 측의 문제로 위성 데이터를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>레이어 만들기 실패</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>선택한 날짜로 레이어를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>선택으로 돌아가기</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>프로젝트는 마이그레이션되었지만 하나 이상의 프로젝트 그룹은 마이그레이션되지 않았습니다. 그룹을 직접 다시 설정해야 할 수 있으니 확인하세요</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>GPS 정보가 있는 영상을 주석으로 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>일부 가져오기</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>GPS 정보가 있는 영상 중 하나 이상을 주석으로 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>면 주석을 장애물로 변환</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>모든 면 주석을 복사하여 경계 레이어의 장애물로 변환합니다. 선과 점 주석은 복사되지 않습니다. 장애물은 구멍을 지원하지 않으므로 구멍은 복사되지 않습니다.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>저장 공간 부족</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>임시 파일을 만들 저장 공간이 부족합니다. 남은 공간이 %1뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>미리 보기 생성 실패</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>지수 미리 보기를 생성하는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>사용자 지정 지수를 저장하는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>레이어 &apos;%1&apos;을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>프로젝트 &apos;%1&apos;을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>손상된 설치 감지</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>이 %1 설치가 손상되었습니다. 앱을 닫고 다시 설치하세요. 설치 프로그램에서 &quot;복구&quot; 옵션을 선택하세요.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>잘못된 면적</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>올바른 면이 아닙니다. 선이 서로 교차하지 않도록 수정하세요.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>애플리케이션이 이미 실행 중입니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos;이(가) 이미 열려 있습니다. 새 세션을 열려면 현재 세션을 닫으세요.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>KWARELcloud에 업로드하는 중에 오류가 발생했습니다. 다시 시도하세요. 문제가 계속되면 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>프로젝트 할당량 초과</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>KWARELcloud에 업로드할 수 있는 최대 프로젝트 수에 도달했습니다. 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>취소할 수 없음</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>업로드한 레이어는 이미 KWARELcloud에서 처리 중입니다. 프로젝트는 KWARELcloud에서 직접 관리하세요.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>일부 항목을 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>하나 이상의 항목이 누락되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>파일 &apos;%1&apos;에 지원되지 않는 지오메트리가 있어 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>%1 프로젝트가 아니므로 프로젝트를 불러올 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>레이어 또는 경계 %n개를 불러오지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>서버에서 계정 정보를 가져오는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>계정을 확인하려면 이메일을 인증하세요.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>이메일 다시 보내기</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>인증 이메일 전송 실패</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>인증 이메일을 보내지 못했습니다. 이메일 주소와 네트워크 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>네트워크 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>보안 연결을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>인증 실패</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>인증할 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>이메일과 비밀번호 조합이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>로그아웃 실패</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>로그아웃하지 못했습니다. 네트워크 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>하나 이상의 주석을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>업로드를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>업로드를 취소하고 이미 업로드한 데이터를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>예, 업로드 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>이 경계의 변경 사항을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>면 주석을 경계로 변환</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>모든 면 주석을 복사하여 경계 레이어의 경계로 변환합니다. 선과 점 주석은 복사되지 않습니다.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>일부 경계가 숨겨졌습니다</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>일부 경계는 위성 데이터 다운로드에 너무 작거나 너무 큽니다. 사용 가능한 경계 목록에서 제외했습니다.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>GeoTIFF를 가져오려면 저장 공간이 %1 필요합니다. 남은 공간이 %2뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>프로젝트를 내보내려면 저장 공간이 %1 필요합니다. 남은 공간이 %2뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>레이어를 내보낼 저장 공간이 부족합니다. 남은 공간이 %1뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>자르기에 필요한 저장 공간이 부족합니다. 남은 공간이 %1뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>지수 생성에 필요한 저장 공간이 부족합니다. 남은 공간이 %1뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>사용자 지정 지수 저장에 필요한 저장 공간이 부족합니다. 남은 공간이 %1뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>이 레이어의 모든 주석 복제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>이 레이어의 모든 주석과 첨부 파일을 복제하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>예, 모두 복제</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>영상 처리에 필요한 저장 공간이 부족합니다. 남은 공간이 %1뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>개요 생성에 필요한 저장 공간이 부족합니다. 남은 공간이 %1뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>공식적으로 지원되지 않는 카메라</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>이 카메라는 공식적으로 지원되지 않으므로 결과를 주의 깊게 확인하세요. 큰 위치 오차가 생길 수 있습니다.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>개요 생성 실패</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>개요를 생성할 수 없습니다.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>개요가 없으면 지도에 영상이 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>디스크 공간이 부족하지 않나요?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>구멍 제거됨</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>선택한 경계에 구멍이 하나 이상 있어 위성 데이터 다운로드를 위해 제거했습니다. 다운로드한 데이터에서 구멍 영역을 없애려면 생성된 레이어에서 자르기 기능을 사용하세요.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>개요 생성이 취소되었습니다.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineString은 아직 지원되지 않습니다. 각 MultiLineString의 첫 번째 LineString만 가져왔습니다.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>데이터 누락</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>선택한 항목에 데이터가 누락되었습니다.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>올바른 데이터 저장 폴더를 선택하세요(설정 &gt; 데이터 저장 폴더).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>지원되지 않는 첨부 파일 형식</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>선택한 첨부 파일의 파일 형식 &apos;*.%1&apos;은(는) 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>날씨를 선택하세요</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>더 정확한 방사 보정을 위해 비행 중의 날씨를 지정해야 합니다.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>날씨를 모르는 경우 선택하지 마세요.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>선택 없이 적용</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>하나 이상의 장애물에서 구멍이 하나 이상 제거되었습니다.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>지원되지 않는 그래픽 구성</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>오래된 그래픽 카드 드라이버가 감지되었습니다(그래픽 카드: %1, 렌더러: %2, 드라이버 버전: %3). %4을(를) 닫고 그래픽 카드 드라이버를 다운로드하여 업데이트하세요. 그렇지 않으면 문제가 발생할 수 있습니다.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>애플리케이션 닫기</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>프로젝트 취소 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>저장하지 않은 이 프로젝트를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>경계 취소 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>저장하지 않은 이 경계를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>프로젝트 삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>좌표 참조계(CRS)가 다른 레이어는 KWARELcloud에 업로드할 수 없습니다. 다른 레이어를 선택하세요.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>장애물 취소 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>저장하지 않은 이 장애물을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>처리 취소 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>처리를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>레이어 삭제 확인</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>레이어 삭제는 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>이 작업은 영구적이며 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>%2의 데이터 폴더에 데이터 사본이 만들어집니다. 계속하려면 &quot;계속&quot;을, 데이터를 이동하려면 &quot;이동&quot;을 클릭하세요.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>지도 레이어 &apos;%1&apos;을(를) 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>프로젝트 내보내기 확인</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>프로젝트 &apos;%1&apos;에 사용할 수 없는 레이어 파일이 하나 이상 있습니다. 이 레이어는 내보내지 않습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>지수 삭제 확인</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>품종 삭제 확인</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>&apos;%1&apos;이(가) 선택된 모든 프로젝트의 그룹이 해제됩니다.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>작물 종류 삭제 확인</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>농장 삭제 확인</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>고객 삭제 확인</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>조직 삭제 확인</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>선택한 폴더에서 영상 파일을 찾을 수 없습니다. 영상이 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>처방 지도 &apos;%1&apos;을(를) 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>첨부 파일 삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>이 첨부 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>이 주석의 변경 사항을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>면 변경을 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>이 면에 대한 변경 사항을 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>선 변경을 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>이 선에 대한 변경 사항을 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>점 위치를 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>이 점을 이전 위치로 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>주석 취소 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>저장하지 않은 이 주석을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>구역 설정 레이어가 마이그레이션되었습니다</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>기존 구역 설정 레이어가 새로운 표적 작업 체계로 변환되었습니다. 이제 레이어는 &quot;작업&quot;이라고 부릅니다. 작업 레이어는 그리드 기반이며 살포량 분포를 자유롭게 편집할 수 있고, 점점 더 많은 트랙터, 방제기, 방제 드론으로 내보낼 수 있습니다. 주석이 있던 구역 설정 레이어에는 해당 주석을 보관하는 정사모자이크 레이어가 만들어졌습니다. 살포량 단위는 &apos;%1&apos;(으)로 간주했습니다. 단위는 작업 레이어에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>프로젝트 및 계정 안내</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>이 계정으로 만든 프로젝트는 이 자격 증명으로만 접근할 수 있습니다. 다른 계정으로 로그인하면 이 프로젝트가 보이지 않습니다.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>자르기 불가</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>이 경계는 어떤 레이어와도 교차하지 않습니다.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>이 레이어의 모든 주석 삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>이 레이어에서 모든 주석과 첨부 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>예, 모두 삭제</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>저장 공간이 부족하여 개요를 생성할 수 없습니다.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>가져온 파일은 지원되지 않습니다. 정사모자이크를 가져오세요.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>파일 덮어쓰기 확인</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>일부 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>내보내는 중에 오류가 발생했습니다. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>영상 파일 제거 확인</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>영상 파일 %n개를 제거하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>선택한 폴더에서 추가 &apos;%1&apos; 영상 파일을 찾을 수 없습니다. 영상이 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>방사 보정 유형</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>데이터 불일치가 감지되었습니다. 방사 보정 결과가 일관되지 않으므로 방사 보정을 비활성화했습니다. 처리를 계속하는 것은 권장하지 않습니다.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>데이터 마이그레이션에 실패했습니다.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>데이터 마이그레이션에 실패했습니다.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>지원팀에 도움 요청</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>모든 경계 삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>모든 경계를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>모든 장애물 삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>모든 장애물을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>모든 경계 복제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>모든 경계를 복제하시겠습니까?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>모든 장애물 복제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>모든 장애물을 복제하시겠습니까?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>개수 주석 변경을 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>점에 대한 변경 사항을 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>경계 &apos;%1&apos;을(를) 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>John Deere Operations Center에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>연결되지 않은 조직</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>연결되지 않은 조직이 하나 이상 있습니다. John Deere Operations Center에서 누락된 조직을 모두 연결하세요.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>연결 다시 시도</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>John Deere Operations Center에서 누락된 조직을 연결한 후 확인을 클릭하여 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>보고서 생성 실패</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Vadud Oravurov 보고서를 생성하는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>펌웨어를 업그레이드하세요</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>이 데이터 세트를 촬영한 카메라의 펌웨어 버전은 향후 %1 버전에서 지원되지 않을 가능성이 높습니다. 펌웨어를 최신 버전으로 업그레이드하세요.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>프로젝트 내보내기 확인</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>일부 프로젝트에 사용할 수 없는 레이어 파일이 하나 이상 있습니다. 이 레이어는 내보내지 않습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>모든 프로젝트를 내보내려면 저장 공간이 %1 필요합니다. 남은 공간이 %2뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>프로젝트 가져오기 실패</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>데이터 저장 폴더의 디스크 공간이 부족할 수 있습니다. 프로젝트를 제대로 가져오지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>폴리곤이 너무 많음</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>파일에 폴리곤 또는 하위 폴리곤이 너무 많아 %1에서 벡터 데이터로 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>가져오기 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>가져오기를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>예, 가져오기 취소</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>내보내기 취소</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>내보내기를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>예, 내보내기 취소</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>가져온 주석의 면적을 계산할 수 없음</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>면적을 계산할 수 없어 가져오는 중에 주석을 하나 이상 제외했습니다.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>가져온 경계의 면적을 계산할 수 없음</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>면적을 계산할 수 없어 가져오는 중에 경계를 하나 이상 제외했습니다.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>가져온 장애물의 면적을 계산할 수 없음</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>면적을 계산할 수 없어 가져오는 중에 장애물을 하나 이상 제외했습니다.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>카메라 매개변수 파일 오류</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>카메라 매개변수 파일에 오류가 있습니다. 자세한 내용은 로그 파일을 확인하세요.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>카메라 매개변수 파일에 오류가 있습니다. 자세한 내용은 로그 파일을 확인하세요. 파일을 무시합니다.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>인터넷 연결 없음</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>AI 모델을 다운로드할 수 없습니다. 인터넷에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>더 이상 조직에 속하지 않음</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>더 이상 조직 &quot;%1&quot;의 구성원이 아닙니다. 다른 조직을 선택하려면 로그아웃한 후 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>권한 부족</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>조직 &quot;%1&quot;의 프로젝트에 데이터를 업로드할 권한이 부족합니다.</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>선택 취소 확인</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>해상도를 변경하면 선택한 날짜가 취소됩니다</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>선택 취소</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>사용자 설정을 읽을 수 없음</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>사용자 설정을 읽을 수 없습니다. 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>올바른 프로젝트를 찾을 수 없습니다. 다른 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>프로젝트를 가져오려면 &apos;%1&apos;을(를) 닫거나 설정 메뉴의 &quot;프로젝트 가져오기&quot; 옵션을 사용하세요.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>위성 데이터 다운로드에 너무 커서 일부 경계를 사용 가능한 경계 목록에서 제외했습니다.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>주문 생성 실패</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>위성 데이터 주문을 만들지 못했습니다. 네트워크 문제이거나 당사 또는 위성 데이터 제공업체 서버의 오류일 수 있습니다. 크레딧은 차감되지 않았습니다.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>조직 &quot;%1&quot;의 크레딧을 보거나 사용할 권한이 부족합니다.</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>좌표 참조계 없음</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>선택한 파일에 좌표 참조계(CRS)가 없습니다. 데이터를 WGS84로 간주하시겠습니까?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>WGS84 사용</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>정사모자이크 레이어를 만드는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>세션 만료</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>세션이 만료되었습니다. 이 작업을 완료하려면 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>배경 지도 레이어를 만들기에 너무 커서 일부 경계를 사용 가능한 경계 목록에서 제외했습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>종료하시겠습니까? 저장하지 않은 변경 사항은 삭제됩니다.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>구역 그리드를 읽을 수 없음</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>작업 레이어의 구역 그리드 파일을 읽을 수 없습니다. 파일을 &apos;%1&apos;(으)로 보관하고 레이어의 경계로 그리드를 다시 채웠습니다.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>백업에서 데이터 복원됨</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>저장 파일을 읽을 수 없어 읽을 수 있는 최신 백업에서 복원했습니다. 해당 백업 이후의 변경 사항이 누락되었을 수 있습니다. 읽을 수 없는 파일은 &apos;%1&apos;(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>데이터를 복원할 수 없음</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>저장 파일과 그 백업을 모두 읽을 수 없습니다. 저장되어 있던 기록이 누락되었습니다. 읽을 수 없는 파일은 &apos;%1&apos;(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>처리가 완료되지 않음</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>프로젝트 &apos;%1&apos;의 처리가 중단되었습니다. 완료되지 않은 결과는 삭제했습니다. 처리하려면 영상을 다시 가져오세요.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>처리 완료</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>프로젝트 레이어가 만들어졌습니다. 결과를 확인하세요:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>데이터 복원됨</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>저장 파일을 읽을 수 없어 마지막 쓰기 때 보관한 사본에서 복원했습니다. 저장된 변경 사항은 빠짐없이 남아 있습니다. 읽을 수 없는 파일은 &apos;%1&apos;(으)로 보관되었습니다.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>이 표적 작업을 만드는 방법을 선택하세요</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Magic 도구로 이동</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>레이어 만드는 방법</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>그리드 셀을 미리 채우지 않음</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>기존 주석으로 그리드 미리 채우기</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>구역 설정(지수 레이어로 그리드 미리 채우기)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Magic 도구 사용(정사모자이크에서 예시 셀을 표시하여 그리드 미리 채우기)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>모든 경계 복제</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>모든 장애물 복제</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>모두 장애물로 변환</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>모두 경계로 변환</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>모두 필지 경계로 복사</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>모두 필지 장애물로 복사</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>모두 주석으로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>모든 경계 삭제</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>모든 장애물 삭제</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>장애물로 변환</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>경계로 변환</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>필지 경계로 복사</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>필지 장애물로 복사</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>주석으로 변환(사본 생성)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>이 작업 레이어에는 자체 경계가 없습니다.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>장애물</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>이 작업 레이어에는 자체 장애물이 없습니다.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>모두 다운로드</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>개요 생성에 필요한 저장 공간이 부족합니다. 남은 공간이 %1뿐인 것 같습니다. 그래도 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation>구역</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>살포량</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>피복률</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>빈 셀 모두 채우기</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>빈 셀을 모두 다음 살포량으로 채우기:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1번째 살포량</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>새 살포량</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>지금 채우기</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>처방 지도 살포량의 단위를 선택하세요. 나중에 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>처방 단위</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>작업 레이어 이름</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>작업 이름 입력</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>작업 레이어에는 이름이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>번들 조정…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>정밀 보정…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>DSM 생성 중…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>영상 정합 중…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>영상 가져오는 중…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>처리 옵션</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>빠른 처리</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>빠른 결과. 양호한 정사모자이크와 대략적인 높이 모델.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>적합한 용도:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>예찰 및 변량 살포를 위한 현장 결과</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>이 카메라에서는 &quot;빠른&quot; 처리 옵션이 공식적으로 지원되지 않습니다. 위치 오차가 생길 수 있습니다. 가능하면 &quot;정밀&quot;을 사용하세요.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>정밀 처리</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>정밀한 정사모자이크와 상세한 높이 모델.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>측량, 시험구, 스팟 살포, 지형 분석</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>촬영 중 날씨</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>더 정확한 방사 보정을 위해 비행 중의 날씨를 지정해야 합니다.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>날씨를 모르는 경우 선택하지 마세요.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>맑음</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>날씨가 필요하지 않습니다. 이 데이터 세트에는 방사 보정이 없습니다.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>날씨를 선택하려면 고급 설정에서 방사 보정을 켜세요.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>전체 블렌딩</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>약간 느리지만 일부 예외적인 경우 색상 전환을 개선하고 &quot;벌집&quot; 모양 아티팩트를 줄일 수 있습니다.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>오른쪽 예시를 참조하세요.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>리그 상대 보정</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>약간 느리지만 색상 밴드 어긋남으로 인한 &quot;무지개&quot; 아티팩트를 줄일 수 있습니다.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>방사 보정</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>GPU 가속</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>GPU 가속을 사용하면 처리 시간이 줄어듭니다. CPU로만 처리하려면 비활성화하세요. RGB 데이터 세트에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>처리 중지</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>약 %1 남음</translation>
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
        <translation>개요 생성 중…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>경계 면적</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>이 프로젝트에 누락된 데이터가 있습니다</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>지도 가져오는 중…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>프로젝트 가져오는 중…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>촬영일 %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>촬영 기간 %1~%2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1~%2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>이중</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>경계 그리기</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>AI 경계</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>장애물</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>AI 장애물</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>AI 면</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>장소 또는 좌표 검색</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>도로</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>프로젝트 설정</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>설명 입력</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>작물 정보</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>작물 종류</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>품종</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>프로젝트 구조</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>농장</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>데이터 관리</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>프로젝트 내보내기</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>로그 파일 내보내기</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>이 프로젝트를 열려면 최신 버전의 %1을(를) 다운로드하여 설치하세요.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>프로젝트 삭제</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>레이어 이름</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중심</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>페이지</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>지수</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>면적 측정</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>이름 및 설명 편집</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>프로젝트 닫기</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>프로젝트 내보내기</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>선택한 일부 프로젝트에 누락된 데이터가 있습니다</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>데이터 저장 폴더에 저장된 파일은 내보내지 않음(고급)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>프로젝트 내보내기</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>프로젝트 가져오기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>프로젝트 가져오기</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>프로젝트 선택</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>디스크 크기</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(중복)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>히스토그램 및 범례</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GiB</source>
        <translation>%1 GiB 미만</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>이미 있는 이름입니다. 이름을 바꾸세요</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>잘못된 문자입니다(%1 사용 불가)</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>잘못된 이름</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>%1 %2에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>RenameAttachmentDialog</name>
    <message>
        <source>Rename attachment</source>
        <translation>첨부 파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>첨부 파일 이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>프로젝트 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>프로젝트 이름에는 다음 문자를 사용할 수 없습니다: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>다른 프로젝트에서 이미 이 이름을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>이름 및 설명 편집</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>설명 입력</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>PDF 보고서 내보내기</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Vadud Oravurov의 미래를 함께 만들어 주세요! 여기에서 의견을 보내 주세요.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>참고: 이 보고서는 생성된 지수 레이어에서 언제든지 다시 열 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>PDF 보고서 사용자 지정</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(최대 40자)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(최대 60자)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>로고 추가</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>로고 삭제</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>PDF 보고서에 로고로 표시할 이미지를 업로드하세요. 1MB 미만의 정사각형 이미지를 권장합니다.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>이미지 선택</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>작물 종류를 계속 추가하고 있습니다. 필요한 작물 종류는 여기를 클릭해 알려 주세요.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov는 고급 AI 모델로 작물의 건강 상태와 생육을 추정합니다. 다음과 같은 폭넓은 데이터를 활용합니다.</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>기상 패턴</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>토양 조건</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>자체 작물 생육 모델</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>영농 결정에 도움이 되는 맞춤형 보고서를 받게 됩니다.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>필지의 작물 종류</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>파종일</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>영상 획득일</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>영상 획득일(드론 비행일)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>필지에 관개를 했음</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>저해상도</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>지상 표본 거리</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>전체 해상도</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>처리 시간</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>팬샤프닝</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>팬크로매틱 밴드로 다른 채널을 선명하게 합니다.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>참고: 방사 보정의 정확도가 낮아질 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>표준(%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>고해상도(%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>신규</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>영상 유형 선택</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>선택한 영상은 TIFF 및 JPEG 파일입니다. 어느 것을 처리할까요?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF 영상</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 이미지</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF 및 JPG 영상</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>선택한 날짜</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>구매 내역</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>도형 세밀도</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>세밀</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>대략</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>객체를 선택에 추가합니다.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>객체를 완료합니다.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>현재 객체를 확장합니다.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>원하지 않는 부분을 선택합니다.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(또는 ⇧ Shift + 왼쪽 클릭)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>마지막 단계를 실행 취소합니다.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>현재 객체를 축소합니다.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>정확도가 낮습니다. 더 높은 정확도를 기다리세요</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>AI 도구는 세그멘테이션 모델로 도형의 윤곽을 그리는데, 이 모델이 이 컴퓨터에 없고 다운로드할 수도 없습니다. 이 설치에는 모델 서비스가 구성되어 있지 않습니다. 사용하려면 모델 파일을 %1에 복사하십시오.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>AI 도구를 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>카메라만</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>일사 센서</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>태양 각도를 사용한 일사 센서(카메라 자세)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>태양 각도를 사용한 일사 센서(IMU 자세)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>일사 센서 자체 조도 모델</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>가져오기 세부 정보</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>선택한 영상이 없습니다.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>영상을 스캔했습니다.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>영상 스캔 중…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>획득 시각</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>처리 옵션</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>처리 시작</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>영상 수</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>저장 크기</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, 사진 %n장 모두 스캔됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>열 보정 파일 찾기</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>데이터 세트에서 문제가 발견되었습니다</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>%1 찾기…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>해결됨: 파일을 추가했습니다.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>문제가 발견되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>정사모자이크 및 NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>레이어 만들기</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>클라우드가 구성되지 않음</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>이 설치에는 클라우드가 구성되어 있지 않아 이 기능을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>앱 설정</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>야드파운드법</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>미터법</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>배경 지도</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>PDF 보고서 사용자 지정</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>데이터 관리</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>데이터 저장 폴더</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>카메라 매개변수 파일</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>프로젝트 내보내기</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>프로젝트 가져오기</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>More</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>법적 고지</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>클라우드에 공유</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>John Deere에 공유</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>클라우드에 공유</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>이 설치에는 클라우드가 구성되어 있지 않아 프로젝트를 공유할 수 없습니다.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>인터넷 연결이 없습니다.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>표면 모델(DSM)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>지수 레이어</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>주석 원본</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>축척</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>업로드 크기(약):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>클라우드 프로젝트 이름</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>업로드 완료</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>클라우드에서 열기</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>업로드 중…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>John Deere에 업로드</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>업로드 대상</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>John Deere 연결 해제</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>아직 John Deere Operations Center에 연결되지 않았습니다.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>이 설치에는 John Deere 연결이 구성되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>문제가 발생했습니다. 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>John Deere에 연결</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>조직</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>농장</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>필지</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>무엇을 업로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>처방 지도</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>선택한 조직이 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>선택한 파트너 조직에 파일 업로드 권한이 없습니다.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>업로드할 레이어 유형</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>원본 크기는 My John Deere에서 지원되지 않아 업로드용으로 레이어를 %1%(으)로 축소했습니다.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>선택한 레이어</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>John Deere의 요약 이름</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>레이어 요약 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>설명이 너무 깁니다</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>획득 시각</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>처방 지도 파일 이름</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>최대 65자</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>너무 짧습니다. 최소 5자입니다.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>잘못된 문자입니다(%1 사용 불가)</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>업로드할 작업 선택</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>모든 셀이 비어 있어 일부 작업 레이어를 제외했습니다.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>처방 살포량</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>참고: 살포량 변경은 이 내보내기에만 적용되며 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>구역 %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>총량: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>셀 크기</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>모든 살포량이 0입니다. 업로드하려면 살포량을 하나 이상 변경하세요.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>John Deere의 경계 이름</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>최대 100자</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>경계 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>이미 있는 경계 이름입니다</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>경계 구멍 스타일</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>구멍으로 유지</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>장애물로 변환</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>장애물</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>John Deere의 장애물 스타일</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>통행 불가</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>통행 가능</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>배경 지도 레이어</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>배경 지도 캡처 영역을 정하려면 경계를 하나 이상 선택하세요</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>버퍼 추가</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Magic 도구</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%1/%2단계</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Magic 시작</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>식물 개수 세기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>개수 세기 시작</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>모델 키(16진수 64자리)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>키 사용</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>선택 마무리</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>선택 재설정</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>버퍼</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>이 데이터 세트의 작물 정보를 선택하거나 &quot;모름&quot;을 선택하세요. 도구의 성능을 높이는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>작물 종류</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>작물 종류 지정</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>작물</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>작물 지정</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>생육 단계</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>생육 단계 지정</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>예: &quot;잡초&quot;, &quot;보식&quot;</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>선택의 기준이 될 그리드를 정의하세요</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>셀 크기(m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>셀 크기가 작을수록 선택 성능이 떨어집니다. 가능하면 더 큰 셀 크기를 사용하거나 더 높은 해상도의 데이터를 확보하세요.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>회전(°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>가로 오프셋(m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>세로 오프셋(m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>선택하려는 그리드 셀과 원하지 않는 셀을 몇 개씩 표시하세요. 나머지는 도구가 선택합니다</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>원함</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>원하지 않음</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>원하는 셀을 3개 이상 표시하세요</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>원하지 않는 셀을 3개 이상 표시하세요</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>표시한 셀 재설정</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>예시 표시</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>셀 식물을 3개 이상 표시하세요</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>무시할 지점을 3개 이상 표시하세요</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>표시한 예시 재설정</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>세기와 무시 전환</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>클릭하고 끌어 지도를 이동하세요</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>마지막 작업 실행 취소</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>마지막 작업 다시 실행</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>무작위 라벨</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>셀 식물을 모두 표시하고 무시할 곳도 몇 군데 표시하세요. 여기서는 계수 모델을 사용할 수 없으므로 표시한 식물 수가 계수 결과입니다.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>식물을 클릭하면 마지막으로 사용한 크기의 원으로 표시되고, 중심에서 가장자리까지 끌면 원의 크기를 정할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Magic 선택 도구에 사용할 레이어를 선택하세요</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>장애물</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>선택한 경계가 레이어와 겹치지 않습니다.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>식물 개수 세기 도구에 사용할 레이어를 선택하세요</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>식물을 셀 영역을 정하려면 경계를 하나 이상 선택하세요</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>면 주석</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>작업 레이어</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>장애물</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>주석 이름</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>작업 레이어 이름</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>경계 이름</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>장애물 이름</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>선택을 변환할 방법을 선택하세요</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>변환 대상</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>그리드 셀마다 하위 폴리곤 1개</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>내 데이터로 학습</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>식물 개수를 변환할 방법을 선택하세요</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>이 빌드 또는 계정에서는 데이터 공유를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1은(는) 표시한 예시를 사용하여 앞으로 식물 개수 세기 도구를 더 잘 쓸 수 있게 개선합니다.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>선택하려는 대상을 원하면 설명하세요. 도구에 도움이 될 수 있습니다</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>선택할 대상</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>검색어 입력</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>처방 지도 살포량의 단위를 선택하세요. 나중에 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>부피</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>무게</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>개수</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%1/%2단계</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>통계 계산 중…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>평균 ± 표준 편차</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>이 살포량의 평균 지수와 전체 경계 면적의 평균 지수의 차이</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>피복률</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>이 살포량 셀이 경계 전체 면적에서 차지하는 비율</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>위성 다운로드에 비해 면적이 너무 큽니다</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>위성 영상 다운로드에 사용하려면 경계 면적을 줄이세요.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>위성 다운로드에 비해 크기가 너무 큽니다</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>위성 영상 다운로드에 사용하려면 경계의 너비나 높이를 줄이세요.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>배경 지도 레이어를 만들기에 면적이 너무 큽니다</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>배경 지도 레이어를 만들려면 경계 면적을 줄이세요.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>배경 지도 레이어를 만들기에 캡처 영역이 너무 큽니다</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>캡처 영역이 허용되는 최대 크기를 초과합니다. 선택한 경계를 줄이거나 &quot;버퍼 추가&quot;를 끄세요.</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>데이터 저장 폴더</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>이 폴더에 디스크 공간이 충분하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>데이터 저장 폴더를 변경해도 기존 프로젝트는 새 위치로 이동되지 않습니다.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>데이터 저장 폴더 선택</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>경계 및 장애물</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>경계 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>작업 레이어에 처방 지도를 배치할 래스터가 없습니다.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>구역 통계 숨기기</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>구역 통계</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>선택한 살포량의 고립된 셀을 주변 살포량으로 채우기</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>선택한 살포량의 셀 주위에 버퍼 추가</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>그리드 색상</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>구역 설정</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>구역 설정을 계산하면 여기에 구역이 표시됩니다.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>구역 분포</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>등간격</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>분위수</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>수동 간격</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>살포량 구간</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>모두 재설정</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>작업 레이어 만들기</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>레이어 자르기</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>필지 경계</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>경계 없음</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>자를 레이어 선택</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>이 경계는 어떤 레이어와도 교차하지 않습니다.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>자르기</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>나의 첫 식생 지수 지도</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>예시 영상을 다운로드하고 식생 지수 지도를 만드는 방법을 알아보세요.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>휴경지 잡초 탐지</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>표적 작업의 구역 설정 기능으로 휴경지 잡초(갈색 위의 초록)를 탐지하세요.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>초지 잡초 탐지</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Magic 도구로 초지 잡초(초록 위의 초록)를 탐지하세요.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>지원 도우미에게 문의하세요</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>지원 도우미는 모든 기술 문서로 학습되었습니다. 도움을 드릴 수 없는 경우 지원 티켓을 만들 수 있는 링크를 제공합니다.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>사용자 포럼은 드론, 농업 및 관련 관심사에 대해 이야기할 수 있는 친근한 공간입니다.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>튜토리얼 동영상</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>기본 기능부터 고급 활용 사례까지 튜토리얼로 TILLORA를 살펴보세요.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>TILLORA Essentials 인증</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>온라인 과정을 수강해 TILLORA 전체 워크플로를 익히고 인증을 받으세요!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>미터법</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>예: 미터, 헥타르, 리터</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>야드파운드법</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>예: 피트, 에이커, 갤런</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>내 데이터로 학습</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>이 옵션을 켜면 &quot;원함&quot; 또는 &quot;원하지 않음&quot;으로 표시한 셀의 데이터를 %1 비공개 서버로 보내 이 도구와 다른 도구를 사용자 여러분을 위해 개선합니다. 표시한 셀에 대해 다음 정보를 보냅니다.</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>영상 데이터</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>&quot;원함&quot; 또는 &quot;원하지 않음&quot; 라벨</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>지표상의 셀 위치와 모양</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>그리드를 만든 레이어의 이름</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>레이어 크기(면적)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>레이어 획득 시각(원본 촬영 시각)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>생성된 결과의 이름</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>프로젝트 이름</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 사용자 계정 번호</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>&quot;선택할 대상&quot;에 입력한 텍스트</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>물 관리</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>XYZ 점</translation>
    </message>
    <message>
        <source>Trimble multi-plane</source>
        <translation>Trimble 멀티플레인</translation>
    </message>
</context>
<context>
    <name>ZonationService</name>
    <message>
        <source>Preparing grid…</source>
        <translation>그리드 준비 중…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>구역 설정 실패</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>그리드 셀의 지수 값을 계산할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>지수 레이어를 기준으로 셀을 미리 채우는 방법을 구성하세요</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>구역 수</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>셀의 지수 값</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Zone detail</source>
        <translation>구역 세밀도</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>세밀</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>대략</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Trimble 변환기 시작 중…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>배경 지도에서 레이어 만드는 중…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>화면 중앙에 표시</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>면 편집</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>도형 가져오기</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>레이어 만들기</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>John Deere에 업로드</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>색상 밴드 표시 방식</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>표시 색상</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>선택한 폴더에 디스크 공간이 충분하지 않을 수 있습니다. 데이터 저장이 예기치 않게 실패할 수 있습니다. 충분한 디스크 공간과 필요한 쓰기 권한이 있는지 확인하거나 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>지오메트리 파일</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 이미지</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>KWARELcloud에 업로드</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>John Deere에 업로드</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>업로드 완료</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>물 관리</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Trimble Multiplane</source>
        <translation>Trimble 멀티플레인</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardKeyExplanationLabels</name>
    <message>
        <source>Mouse click &amp; drag moves map</source>
        <translation>클릭하고 끌면 지도 이동</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>클릭하면 픽셀 값 표시</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>추가와 삭제 전환</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>그리드와 선택 숨기기</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>키</translation>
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
        <translation>고도</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>지수</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>정사모자이크</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>가시</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>배경 지도 레이어</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>KWARELcloud 프로젝트로 이동</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>레이어 선택</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>레이어 선택</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>원본 레이어</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>아직 경계가 없습니다</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>아직 장애물이 없습니다</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>아직 표면 모델 레이어가 없습니다</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>해당하는 레이어가 없습니다</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>아직 업로드가 없습니다.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>최신 버전에서 만든 프로젝트</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>잘못됨</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>업로드 대상</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>도로</translation>
    </message>
    <message>
        <source>map</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>최신 버전에서 만든 지도</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>KWARELcloud에 이전에 업로드한 항목.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>데이터가 새 KWARELcloud 프로젝트에 업로드되었습니다. 공유는 KWARELcloud에서 직접 관리합니다.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>필요하면 장애물(나무, 수로, 전신주 등)을 선택하세요</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>스테이징 서버를 사용하거나 릴리스가 아닌 빌드에서 Kwarel 이외의 계정을 사용하는 경우 데이터 공유를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>내보내는 중…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>가져오는 중…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>프로젝트 목록 불러오는 중…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>개요 생성 중…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>자르는 중…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Sentinel Hub에서 처리한 수정된 Copernicus Sentinel 데이터(%1) 포함</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>위성 영상</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14일</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>위성 영상을 표시할 필지 경계를 선택하거나 가져오거나 만드세요.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>운량</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>최신</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>비용</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>잔액</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>잔액 새로 고침</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>MultiPolygon 경계가 모든 하위 폴리곤을 포함하도록 확장되었습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n 크레딧</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>셀 크기</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>경계</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>경계</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>마커</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>장애물</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>장애물</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>주석 표시</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>라벨 표시</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>오버레이 숨기기</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>배경 지도 레이어 테두리 표시</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>획득 시각</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>평균 지수</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>평균 높이</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>셀 크기</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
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
        <translation>개수</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>픽셀 값</translation>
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
        <translation>기본값</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>사람의 눈으로 보는 지구와 매우 비슷한 자연스러운 영상을 만듭니다.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>레드엣지 합성은 가시 및 근가시 밴드를 결합하여 식생의 변화, 특히 엽록소 함량과 군락의 미세한 스트레스를 강조합니다. 레드엣지, NIR, 초록을 각각 RGB 채널에 배치하여 구조 신호와 색소 신호를 함께 보여 주므로 작물 건강 상태를 균형 있게 볼 수 있습니다. 레드엣지 밴드는 빨강과 NIR 영역 사이에 있어, 특히 눈에 보이는 증상이 나타나기 전의 초기 생리적 변화에 매우 민감합니다.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>이 합성은 특히 작물 스트레스 초기 단계의 미세한 생리 변화를 강조합니다. 근적외선(NIR), 레드엣지(RE), 빨강을 각각 RGB 채널에 할당하여, 눈에 보이는 증상이 나타나기 전에 엽록소 함량과 잎 내부 구조의 차이를 드러냅니다. 레드엣지는 엽록소 분해에 민감하고 NIR은 군락의 구조 변화를 포착하므로 증상 전 스트레스 탐지에 효과적입니다.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>전통적인 멀티스펙트럼(MSP) 합성은 근적외선(NIR), 빨강, 초록 밴드를 사용하여 식생의 건강 상태와 바이오매스를 뚜렷하게 보여 줍니다. 건강한 식생은 NIR을 강하게 반사하고 광합성을 위해 붉은 빛을 흡수합니다. 이 밴드 구성은 그 대비를 강조하므로 자연색에서는 비슷해 보여도 생육이 좋은 곳과 스트레스를 받은 곳을 쉽게 구분할 수 있습니다. 단순하고 효과적이어서 원격 탐사에서 식생과 토지 피복 평가에 널리 쓰입니다.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>이 합성은 식물이 근적외선(NIR) 밴드에서 강하게 반사하고 빨강 밴드에서 강하게 흡수하는 특성을 이용하여 식생의 활력과 바이오매스를 강조합니다. 건강한 식생이 뚜렷하게 드러나 식물의 밀도, 건강 상태, 생육 단계를 눈으로 빠르게 평가할 수 있습니다. 식물은 다른 표면보다 훨씬 많은 NIR을 반사하므로 군락 밀도나 피복의 미세한 차이를 찾는 데 매우 효과적입니다.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>이 합성은 특히 빨강/NIR 스펙트럼에서 증상이 보이기 전의 작물 건강 상태의 미세한 차이를 강조합니다. 레드엣지는 엽록소 함량에 매우 민감하므로 초기 스트레스, 양분 결핍, 병 발생에 잘 반응합니다.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>이 합성은 빨강, 초록, 레드엣지 밴드를 각각 RGB 채널에 할당합니다(빨강: 빨강, 초록: 초록, 파랑: 레드엣지). 대비가 높은 표시를 만들어, 특히 표준 NIR 밴드가 포화된 경우나 세부 육안 검사에서 식생과 다른 토지 피복을 구분하는 데 효과적입니다.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>이 합성은 식생의 강한 반사(NIR), 스트레스에 대한 빠른 감도(RE), 가시 스펙트럼(초록)을 결합합니다. 특히 줄뿌림 작물에서 작물끼리 또는 작물과 잡초를 구분하는 데 효과적입니다.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>전통적인 역할을 바꿔 식생의 모습을 반전시킨 합성입니다. 일반적이지는 않지만 대비를 높여 식생의 미세한 패턴을 더 잘 보이게 합니다.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>이 합성은 바이오매스 변이와 미세한 스트레스를 강조하는 데 적합합니다. NDVI에 나타나기 전에 식물 노화나 스트레스의 초기 징후를 찾아야 하는 곳에서 효과적입니다.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>이 합성은 두 개의 단파 적외선 밴드와 가시 청색광을 결합하여 수분 함량, 열 이상, 지표 구성에 관한 자세한 정보를 제공합니다. SWIR-2(B12)는 열과 수분 변화에 더 민감하고 SWIR-1(B11)은 식물과 토양의 수분 함량을 감지하므로, 이 조합은 건조하거나 불탄 지역을 강조하고 자연 지표와 인공 지표를 구분하는 데 도움이 됩니다. 파랑 밴드는 지표의 질감과 대비를 더합니다.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>흔히 농업용 RGB 합성이라고 부르는 이 합성은 SWIR-1의 수분 민감도, NIR의 엽록소 반사, 파랑 밴드의 지표 가시성을 활용하여 농업 환경을 모니터링하는 강력한 도구를 제공합니다.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>이 합성은 SWIR-2(밴드 12), SWIR-1(밴드 11), 파랑(밴드 2)을 각각 RGB에 할당합니다. 열 특성, 수분, 화재 피해지, 지질 구조 분석에 매우 효과적입니다. SWIR 밴드는 수분 함량, 광물 조성, 열복사에 민감하므로 재해 모니터링, 지표 특성 파악, 지질도 작성에 특히 유용합니다.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>특히 전통적인 빨강-NIR 스펙트럼에서 증상이 보이기 전의 식생 건강 상태와 활력의 미세한 차이를 강조합니다. 엽록소 함량에 매우 민감한 레드엣지 밴드(B06)를 더해 식물 스트레스를 더 일찍 탐지할 수 있습니다.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>레드엣지(B05)의 엽록소 민감도와 NIR(B08)의 세포 구조 민감도를 활용하여 작물 건강 상태와 군락 구조의 미세한 변화를 강조합니다. NDVI 같은 표준 식생 지수에 변화가 나타나기 전부터 스트레스를 조기에 탐지하는 데 적합합니다.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>이 합성은 NIR로 식생의 건강 상태를 보여 주면서 SWIR의 수분 민감도도 함께 반영합니다. 빨강 밴드는 나지를 구분하는 데 도움이 되며, 전체적으로 바이오매스와 식물의 수분 스트레스를 균형 있게 보여 줍니다.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>식생 수분, 화재 흔적, 토양 건조를 평가하는 데 효과적인 합성입니다. 두 SWIR 밴드(B11 및 B12)가 수분 함량에 대한 민감도를 높이고 NIR이 군락 구조를 포착합니다.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>이 합성은 수분, 바이오매스, 광합성 활동을 하나의 보기로 결합합니다. 넓은 면적에서 작물의 수분 스트레스와 건강 상태 차이를 모니터링하는 데 유용합니다.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>RGB 영상을 위한 정성적 표시입니다. 빨강을 R, 초록을 G에 할당하고 파랑 = (빨강 + 초록) / 2로 설정해 파랑을 약하게 하고 상대적인 황화를 강조합니다. 황화/노화의 농도 변화를 살펴보는 데 유용하지만 생물물리 지수는 아닙니다.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>파랑과 초록을 서로 바꾼 단순한 RGB 재배열입니다. 식생과 토양의 대비가 높아져 작물 줄과 필지 패턴이 더 뚜렷해집니다. 시각적 강조와 스타일 중심의 지도 제작에 사용합니다.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>전통적인 RGB를 반전한 것(빨강: 초록, 초록: 빨강, 파랑: 파랑)으로 색의 의미를 바꿔 식생과 토양 사이에 강한 대비를 만듭니다. 농업 분석에서 작물 줄과 군락 특성을 더 잘 보이게 합니다.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>초과 녹색 지수(ExG)를 사용하여 녹색 식생을 강조하고 토양 및 인공 표면과 분리합니다. 식물 분할과 잡초 탐지에 적합합니다.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>전통적인 컬러 적외선 필름을 재현합니다. 원격 탐사에서, 특히 식생에 가장 흔히 쓰이는 위색 합성입니다.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>작물 스트레스와 양분 변이 모니터링. 생육 단계와 식생 밀도 추적. 생육 세력이나 수량에 따른 필지 구역 설정. 변량 살포(비료, 관개) 결정 지원.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>양분 결핍(예: 질소)의 조기 탐지. 엽록소 분해와 광합성 활동 모니터링. 생육 세력 구역 구분. 눈에 보이는 피해 전에 병 발생이나 수분 스트레스 탐지.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>일반 식생 분석. 작물 건강 상태 모니터링. 바이오매스와 군락 밀도 추정. 토지 피복 분류. 산림 파괴/재조림 추적.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>식생 모니터링과 바이오매스 추정. 작물 지도 작성과 수량 예측. 건강한 식생과 성기거나 스트레스를 받은 식생의 구분. 재조림 또는 산림 파괴 평가. 습지와 수역 탐지(물은 어둡게/검게 보임).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>식물 스트레스의 조기 탐지. 질소 수준이나 엽록소 분해 모니터링. 작물 생육 세력 구역 구분.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>식생과 나지를 높은 대비로 구분하는 데 매우 좋습니다. 작물 줄, 필지 경계, 수역을 식별하는 데 유용합니다. 특히 표준 NIR의 포화가 문제인 곳에서 식생 건강 상태를 평가할 수 있는 뚜렷한 표시를 제공합니다.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>작물과 잡초 구분(특히 정밀 방제용). 녹색 작물에서 필지 가장자리, 잡초, 나지 구분. 식생 분류나 분할에 적합합니다.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>바이오매스가 많은 작물(옥수수나 조림지 등)의 군락 구조나 변이를 강조합니다. 표준 합성이 너무 균일해 보일 때 유용합니다.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>바이오매스 축적 모니터링. 군락 피복 지도 작성이나 성숙도 분석. 생육 단계 간 시계열 비교에 효과적입니다.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>화재 흔적과 화재 심각도 탐지. 토양 수분과 가뭄 모니터링. 지질도 작성. 얼음 구름과 물 구름 구분. 도시 열섬과 토지 피복 분류.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>작물 건강 상태와 스트레스 모니터링. 식물과 토양 수분 추정. 화재 흔적, 가뭄 영향, 관개 문제 탐지. 식생, 나지, 도시 표면 분리.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>화재 피해지 탐지: 최근에 탄 식생과 그을린 땅은 B12와 B11에서 강하게 반사하여 밝게 보입니다. 수분 분석: 물이 많은 토양과 식물은 SWIR을 흡수하여 더 어둡게 보입니다. 눈/얼음 구분: 가시 밴드와 달리 SWIR은 얼음, 눈, 구름을 구분합니다. 지질도 작성: 암석과 토양 유형마다 SWIR에서 고유한 분광 반응을 보여 광물 탐사에 유용합니다.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>양분 결핍이나 병 발생의 조기 탐지. 작물 생육 세력과 엽록소 분해 모니터링. 정밀 농업을 위한 필지 내 변이 파악. 복잡한 경관에서 식생 분류 지원.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>작물 스트레스의 조기 탐지(RGB에서 보이기 전). 엽록소 민감도: 질소 함량과 식물 노화 모니터링에 도움. 정밀 농업: 생육 세력이나 건강 상태가 낮은 구역 식별. 군락 밀도와 구조 분석.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>작물 상태와 수분. 가뭄 스트레스 조기 탐지. 화재 흔적과 토양 황폐화 탐지.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>화재 심각도 지도 작성. 토양 수분과 가뭄 분석. 화재 피해와 화재 후 식생 회복.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>식생의 초기 스트레스나 피해 식별. 작물 구역 설정과 관리. 식생 유형 분리.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>황화/노화 빠른 확인. 잔재물과 군락 분리. 스트레스의 단계적 표시. 교육용/스타일 보기.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>작물 줄 가시성 향상. 필지 패턴 분석. 토양과 식생 대비. 농경지 모니터링.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>작물 줄의 명확한 구분. 군락 구조와 밀도 표시 향상. 농경지 지도 작성과 모니터링.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>작물 내 잡초 탐지. 식생 분할. 군락 가장자리 탐지.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>식생 활력과 바이오매스 모니터링. 임업과 산림 파괴 탐지. 작물 건강 상태 개요.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>건강한 식생 – 매우 밝은 라임색. 토양 – 보라색 계열(밝은 라벤더에서 짙은 보라). 수역 – 짙은 보라에서 깊은 파랑. 식생과 다른 토지 피복 간 대비가 높음.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>건강한 식생 – 입자 질감이 있는 매우 밝은 노랑. 스트레스 부위 – 노랑 농도의 미세한 차이 또는 황록색. 식생 없는 부위 – 깊고 선명한 파랑. 식생과 나지 간 대비가 높음.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>건강한 식생은 밝은 빨강이나 진홍색으로 나타납니다. 건조하거나 성기거나 스트레스를 받은 식생은 흐린 빨강이나 노르스름하게 보입니다. 도시나 시가지는 청회색이나 녹색빛으로, 수역은 매우 어둡거나 검게 보입니다.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>건강한 식생 – 입자 질감이 있는 선명한 마젠타/분홍. 배경/토양 – 청록, 마젠타. 식생과 토양 간 대비가 높음.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>건강한 식생은 빨강 계열에서 밝거나 뚜렷하게 보입니다. 스트레스 부위는 특히 청록 계열에서 흐리거나 바랜 듯 보일 수 있습니다.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>식생 – 매우 밝은 흰색에서 연파랑, 거의 빛나는 듯함. 토양 – 뚜렷한 황주황색 선. 식생과 다른 토지 피복 간 대비가 높음.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>건강한 식생(나무/관목) – 선명한 노랑/금색. 밭작물 – 줄이 뚜렷한 선명한 주황에서 적갈색. 식생 없는 부위/토양 – 짙은 파랑에서 청록.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>식생(나무/밀집 부위) – 선명한 주황/빨강 계열. 밭작물 – 뚜렷한 연파랑 선이 있는 차분한 적갈색. 식생 없는 부위(도로, 건물) – 밝은 청록/연파랑. 그림자 – 어두워 거의 검정.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>건강한 식생 – 밝은 황주황 계열. 스트레스받은 식생 – 녹색빛 또는 채도가 낮은 색. 토양/길 – 보라 계열. 수역 – 짙은 파랑에서 검정. 건강한 식생과 스트레스받은 식생 간 대비가 높음.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>불탄/건조한 부위 – 밝은 노랑 또는 흰색. 식생이 있거나 습한 부위 – 짙은 초록에서 보라. 도시 또는 암석 표면 – 연파랑에서 마젠타. 수역 – 매우 어둡거나 검정.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>건강하고 밀집한 식생 – 녹색 계열. 스트레스받거나 건조한 식생 – 노랑에서 갈색. 나지 또는 도시 – 푸르스름한 색에서 보라. 수역 – NIR과 SWIR 흡수로 어둡게 보임.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>화재 흔적과 건조한 토양 – 밝은 노랑, 주황 또는 분홍빛. 식생 – 어두움(수분으로 SWIR 반사가 낮음). 눈과 얼음 – 연파랑 또는 청록. 수역 – 검정 또는 매우 어두움. 도시와 노출된 암석 – 조성에 따라 회색에서 마젠타.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>건강한 식생 – 밝은 빨강 또는 분홍. 스트레스받거나 성긴 식생 – 흐린 빨강 또는 보랏빛. 나지 – 대개 회색 또는 갈색. 수역 – 어두움(NIR 반사가 낮음).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>건강한 식생 – 밝은 빨강에서 분홍 계열. 스트레스받거나 노화한 식물 – 흐린 빨강 또는 갈색빛. 나지 – 청회색 또는 옅은 초록. 수역 – NIR의 강한 흡수로 어둡거나 검정.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>건강한 식생 – 밝은 빨강. 건조하거나 노출된 부위 – 파랑에서 보라. 습하거나 밀집한 부위 – 노랑/초록.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>습한 식생 – 붉은빛. 불탄/건조한 부위 – 밝은 파랑 또는 청록. 울창한 숲 – 짙은 빨강 또는 어두운 색.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>건강한 식생 – 초록에서 황록. 수분 스트레스 부위 – 주황 또는 갈색. 건조한 토양이나 시가지 – 분홍, 마젠타 또는 파랑.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>황화/노화되었거나 건조한 식생/잔재물 – 밝은 노랑/금색. 왕성한 식생 – 초록. 나지 – 황갈색/회색. 그림자/물 – 어두움.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>식생 – 선명한 보라/마젠타 계열. 토양 – 갈회색. 작물 줄 – 뚜렷하게 구분됨. 식물과 토양 간 대비 강화.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>식생 – 선명한 주황/빨강 계열. 토양 – 짙은 초록에서 회녹색. 작물 줄 – 강한 색 대비로 매우 뚜렷함.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>식생 – 선명한 적주황 계열. 토양과 잔재물 – 청회색/청록. 작물 줄 – 강한 대비로 매우 뚜렷함.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>식생 – 밝은 흰색에서 연파랑. 배경/토양 – 깊고 선명한 파랑. 식생과 지면 간 대비가 높음.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Magic 도구를 시작할 수 없습니다. --onnxmodel로 지정한 모델 파일이 없습니다(%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Magic 도구를 시작할 수 없습니다. --onnxmodel로 지정한 모델 파일이 암호화된 모델(.eonnx)이 아닙니다: %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Magic 도구를 시작할 수 없습니다. --onnxmodel로 지정한 모델 파일을 읽을 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Magic 도구를 시작할 수 없습니다. 네트워크가 암호화되어 있는데 모델 키가 구성되지 않았습니다.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Magic 도구를 시작할 수 없습니다. 구성된 모델 키가 16진수 64자리가 아닙니다.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>모델 키는 16진수 64자리(0-9, a-f)입니다.</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>아래에 모델 키의 16진수 64자리를 입력하세요. 그러면 키가 암호화되어 설정에 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>모름</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>견과류 및 과수원</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>아몬드</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>사과</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>아보카도</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>감귤류</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>헤이즐넛</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>올리브</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>핵과류</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>호두</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>휴면기 / 위생 관리(미라 과실)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>눈 부풂(팝콘)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>개화(만개)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>낙화 / 외피</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>과실 발육(비대)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>외피 열림(성숙)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>수확(진동/지면)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>수확 후(노화)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>휴면기(전정)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>발아(녹색 끝)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>분홍 봉오리(밀집 꽃송이)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>개화(중심화)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>과실 발육(녹색)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>착색(성숙)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>수확 적기</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>신초 생장</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>개화(원추화서)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>착과(핀헤드)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>과실 비대</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>수확 적기(건물률)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>신초 생장(새 생장)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>개화(흰색)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>생리적 낙과(6월 낙과)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>베레종(착색)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>휴면기(꼬리꽃차례 있음)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>꼬리꽃차례 신장(수꽃 개화)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>전엽(영양 생장)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>견과 발육(송이)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>성숙(갈색 총포)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>수확(지면 낙하)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>영양 생장</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>개화(꽃차례)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>베레종(착색)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>휴면기</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>개화(분홍/흰색)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>꽃받침 탈락</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>핵 경화</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>최종 비대(착색)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>휴면기(낙엽)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>꼬리꽃차례 전개(수꽃 개화)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>전엽 / 개화(암꽃)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>수확(진동)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>휴면 / 휴지기</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>발아 / 신초 생장</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>개화</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>착과(초기 발육)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>과실 비대(충실)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>성숙</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>수확 후</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>줄뿌림 작물</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>양배추</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>옥수수</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>목화</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>감자</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>호박</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>콩</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>사탕무</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>사탕수수</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>해바라기</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>담배</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>토마토</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>정착(이식)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>로제트(영양 생장 확대)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>결구 시작</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>결구 비대</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>수확 적기(성숙)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>과숙(열구)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>출현(VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>영양 생장 초기(V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>영양 생장 중기(V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>영양 생장 후기 / 이랑 덮임(V7~VT 전)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>수술 출현 및 수염 출현(VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>등숙(R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>성숙 / 노화(R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>정착(VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>영양 생장 / 꽃봉오리 형성(V5~개화 전)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>다래 발달(cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>다래 벌어짐(성숙)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>수확 적기(낙엽 처리)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>출현(1단계)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>영양 생장(2단계)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>이랑 덮임(3단계)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>개화(선택)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>줄기잎 유지 / 괴경 비대(4단계)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>노화(5단계)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>줄기잎 제거 / 건조 처리</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>출현(떡잎)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>정착(로제트)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>덩굴 신장(측면 생장)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>과실 발육(최대 잎 면적)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>노화(잎 마름)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>성숙(착색)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>정착(VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>영양 생장(V3~개화 전)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>개화(R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>꼬투리 발달(R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>성숙 / 노화(R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>수확 적기(R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>정착(유묘)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>급속 생장(이랑 덮임)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>군락 폐쇄(V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>당 축적(유지)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>노화 / 수확 전</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>수확(잎 절단)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>출현(발아)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>분얼(군락 형성)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>대생장기(줄기 신장)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>개화(출수)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>도복(구조 변화)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>수확 적기(소각/건조 처리)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>정착(VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>영양 생장(V8~꽃봉오리 전)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>꽃봉오리 / 별 모양기(R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>개화(R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>성숙 / 노화(R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>수확 적기(R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>이식 / 활착</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>로제트(영양 생장 초기)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>급속 생장 / 잎 충실</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>꽃봉오리 형성</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>개화(늦음/누락)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>순지르기(꽃 제거 후)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>성숙</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>수확(잎 따기/절단)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>영양 생장(잎 충실)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>녹과(발육)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>변색기(착색)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>적숙(성숙)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>수확 적기(식물 노화)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>군락 폐쇄(영양 생장 최대)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>개화 / 출수</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>과실 / 낟알 충실</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>성숙(노화)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>맥류</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>보리</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>귀리</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>벼</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>호밀</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>밀</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>출현(유묘)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>분얼(영양 생장)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>줄기 신장</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>출수(까락 출현)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>등숙(직립)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>성숙(이삭 숙임)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>출수(원추화서)</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>등숙(녹색)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>성숙(백화)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>이앙 / 출현</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>줄기 신장(녹색 잎줄기)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>출수(이삭 출현)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>등숙(늘어짐)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>성숙(황금색)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>출현</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>분얼</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>줄기 신장(키 큼)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>출수(청록색)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>개화(꽃가루 비산)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>성숙</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>분얼(군락 확장)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>줄기 신장(마디 형성)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>출수(이삭 출현)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>개화(개약)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>출수(이삭 출현)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>등숙(녹색)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>포도원 및 농장</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>크리스마스트리</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>커피</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>포도</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>기름야자</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>묘목 / 정착</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>갓 전정함(수형)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>출하 적기(수확)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>그루터기(수확 후)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>휴면 / 건기</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>개화(꽃)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>녹색 체리(과실 충실)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>성숙(착색)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>수확 적기(붉은 체리)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>수확 후(일괄 수확)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>휴면기(겨울 전정)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>발아 / 초기 신초</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>수관 발달(영양 생장)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>수확 적기(당도)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>수확 후(낙엽)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>미성숙(0~3년)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>결실 초기(예찰)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>성과기(최대 수량)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>성숙(주황색 송이)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>노후 농장(갱신 필요)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>휴면 / 관리</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>발아 / 신초</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>영양 생장 초기</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>영양 생장 중기</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>개화 전</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>개화</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>착과 / 다래·괴경 형성</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>비대 / 충실</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>내보내기 완료: 파일 위치는 %1입니다</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>%1의 첨부 파일</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>정사모자이크</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>지수</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>표면 모델</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>레이어 세부 정보</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중심</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>밴드</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>시각화</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>시각화 설정</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>히스토그램 평활화</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>선택한 최솟값</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>선택한 최댓값</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>범위 밖의 값</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>불투명</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>레이어 면적</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>높이 표준 편차</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>평균 높이(표시 영역)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>높이 표준 편차(표시 영역)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>지수 표준 편차</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>평균 지수(표시 영역)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>지수 표준 편차(표시 영역)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>표적 작업 및 처방 지도</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>처방 표</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>구역</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>살포량</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>피복률</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>합계:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>살포 면적</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>평균 살포량(살포 면적)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>폴더 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1은(는) 폴더입니다. 파일 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>파일 이름은 마침표로 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>새 폴더의 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>폴더 이름에는 / 또는 \를 넣을 수 없으며 . 또는 ..일 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1은(는) 파일입니다.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>작게(높이 %1 px)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>크게(높이 %1 px)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>매우 크게(높이 %1 px)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>파일 &apos;%1&apos;을(를) 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>디렉터리 &apos;%1&apos;을(를) 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>디렉터리 &apos;%1&apos;을(를) 복사하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>파일 &apos;%1&apos;을(를) 복사하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>파일 &apos;%1&apos;이(가) 이미 있어 복사하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>파일 &apos;%1&apos;에 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>파일 &apos;%1&apos;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>파일 &apos;%1&apos;을(를) 읽지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>표면 모델</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>가져옴</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>처리됨</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>약 %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>빨강-초록</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>글로우</translation>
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
        <translation>정보를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>소요 시간</translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>주문 생성에 실패했습니다.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>주문이 시작되었습니다.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>다운로드하여 레이어 &quot;%1&quot;을(를) 만드세요.</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>레이어 &quot;%1&quot;이(가) 만들어졌습니다.</translation>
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
        <translation>%1 NDVI: %2 운량: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>선택한 레이어 없음</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Tillora에서 업로드함.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>업로드 중…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>업로드 중지</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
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
        <translation>이름 없는 지도 %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>이름 없는 프로젝트 %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>프로젝트 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>가져오기 오류</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>다음 프로젝트를 가져오는 중에 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>다음 프로젝트 파일을 가져오는 중에 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>내보내기 중지</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>가져오기 중지</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>내보내기 완료</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>다음 프로젝트를 내보내는 중에 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>선택한 프로젝트 없음</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>프로젝트 %n개 중 %1개 선택됨. 필요한 저장 공간: 약 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>사용 가능한 저장 공간: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>설정 안 됨</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>마젠타</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>푸크시아</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>네온 초록</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>밝은 초록</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>도로 배경 지도가 구성되지 않았습니다</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>위성 배경 지도가 구성되지 않았습니다</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: 설정 파일의 [Deployment]에 %2을(를) 설정하거나 설정의 배경 지도에서 사용자 지정 배경 지도를 설정하세요.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>레이어를 만들 배경 지도가 표시되어 있지 않습니다. 지도 아래에서 위성 또는 도로를 선택하세요.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>위성</translation>
    </message>
    <message>
        <source>map</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>도로</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>배경 지도 레이어</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>모든 프로젝트</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>농장</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>조직</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>작물 종류</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>품종</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>수정한 날짜순 정렬</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>이름순 정렬</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(역순)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>표준(%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>고해상도(%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>선택…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>교차하는 항목 가져오는 중…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>선택한 항목 준비 중…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>TIFF 영상</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 이미지</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF 및 JPG 영상</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF 영상</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>약 %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>무제한</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>클라우드가 구성되지 않아 여기에서 위성 영상을 검색하거나 구매할 수 없습니다. 설정 파일의 [Deployment]에 AccountHost를 설정한 후 로그인하세요.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>볼록 껍질 및 버퍼 계산 중…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>볼록 껍질 계산 중…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>버퍼 생성 중…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>선택한 주석에 구멍이 하나 이상 있습니다. KWARELcloud는 현재 구멍을 지원하지 않으므로 업로드 중에 제거됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>KWARELcloud는 꼭짓점이 1000개를 넘는 폴리곤을 아직 지원하지 않으므로 주석을 하나 이상 제외했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>선택한 주석에 MultiShape가 하나 이상 있습니다. KWARELcloud는 MultiShape 주석을 아직 지원하지 않으므로 업로드 중에 단일 도형으로 나뉩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>선택한 주석에 첨부 파일이 있는 MultiShape가 하나 이상 있습니다. 첨부 파일은 나뉜 단일 도형 중 하나에만 적용됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud는 주석당 여러 개의 이미지 첨부 파일을 지원하지 않습니다. 하나 이상의 주석에서 첫 번째 이미지만 업로드됩니다.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>약 %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>죄송합니다. 현재 지원되는 작물 종류는 다음과 같습니다.</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>이 내보내기에는 필지 경계가 정확히 하나 필요합니다.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>처방 살포량 %1은(는) ISO-XML에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>작업에 내보낼 필지 경계가 없습니다.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>셀 크기 %1 m로는 그리드를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>%1 m 셀 그리드는 ISO-XML에 비해 너무 큽니다.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>이 내보내기에는 필지 경계가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>작업 만드는 중…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>작업 레이어 만드는 중…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>내보내기에서 임시 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>이 내보내기 유형은 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>갤런</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>리터</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>파운드</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>킬로그램</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>종자</translation>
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
        <translation>종자</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>지원되는 작물 가져오는 중…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>보고서 생성 중…</translation>
    </message>
</context>
</TS>
