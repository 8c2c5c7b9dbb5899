import QtQuick
import QtQuick.Controls
import Theme
import com.kwarel.Common
import com.kwarel.CommonUI
import KwfWidgets 1.0 as Kwf
import "../../Workspace/Sidebar"

// The custom index calculator: a source image layer, a name (or a stored formula to load), a
// formula over the layer's bands with the validator's message, a preview on the map with its
// legend, and the button that saves the index as a new layer.
ProjectViewSidebarContent {
    id: root
    objectName: "indexCalculatorPage"

    readonly property var project: AppManager.currentProject
    readonly property var indexes: project && project.customProperties ? project.customProperties.indexes : null
    readonly property var backend: indexes ? indexes.indexCalculatorBackend : null
    readonly property var sources: backend ? backend.sourceLayersModel : null
    readonly property bool formulaValid: backend !== null && backend.formula !== "" && backend.formulaError === ""
    readonly property bool duplicateName: backend !== null && backend.isIndexDuplicate(backend.indexName, backend.formula)
    readonly property int contentWidth: width - Theme.sidebarMenuSideMargin * 4

    // The source list is shown: the band names follow its selection.
    function selectShownSource() {
        if (root.indexes && root.sources)
            root.indexes.setIndexCalculatorSelectedSourceLayer(root.sources.selectedIndex)
    }
    // A band name or a key of the language goes in at the cursor, followed by a blank.
    function insertIntoFormula(text) {
        formulaArea.insert(formulaArea.cursorPosition, text + " ")
        formulaArea.forceActiveFocus()
    }
    // The first key, "C", clears the formula and the preview.
    function pressKey(key, first) {
        if (first) {
            if (root.backend)
                root.backend.clearPreview()
        } else {
            insertIntoFormula(key)
        }
    }

    headerTitle: qsTr("Index calculator")
    isSubLevel: true
    headerBack: function() { if (root.project) root.project.goToNextProjectState() }
    infoClicked: function() {
        if (root.backend)
            root.backend.infoIconClicked()
        root.infoShown = !root.infoShown
    }
    // The header's info button shows how a formula is written.
    property bool infoShown: false

    onBackendChanged: {
        nameField.text = backend ? backend.indexName : ""
        formulaArea.text = backend ? backend.formula : ""
        selectShownSource()
    }
    Component.onCompleted: selectShownSource()

    Connections {
        target: root.backend
        // clearPreview and loading a stored formula replace the text; typing does not come back.
        function onFormulaChanged() {
            if (formulaArea.text !== root.backend.formula)
                formulaArea.text = root.backend.formula
        }
    }

    Column {
        width: parent.width
        padding: Theme.sidebarMenuSideMargin * 2
        spacing: 8

        Text {
            objectName: "indexCalculatorInfo"
            width: root.contentWidth
            visible: root.infoShown
            wrapMode: Text.WordWrap
            text: qsTr("A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.")
            font: Theme.light12
            color: Theme.foregroundColor
        }
        Text {
            text: qsTr("Source layer")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        ComboBox {
            id: sourceBox
            objectName: "indexCalculatorSourceBox"
            width: root.contentWidth
            model: root.sources
            textRole: "displayName"
            currentIndex: root.sources ? root.sources.selectedIndex : -1
            displayText: currentIndex < 0 ? qsTr("No image layer") : currentText
            onActivated: function(row) { if (root.indexes) root.indexes.setIndexCalculatorSelectedSourceLayer(row) }
        }

        Text {
            objectName: "indexNameLabel"
            text: qsTr("Name / load index")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        TextField {
            id: nameField
            objectName: "indexNameField"
            width: root.contentWidth
            placeholderText: qsTr("Name or load a stored index")
            font: Theme.normal12
            onTextEdited: if (root.backend) root.backend.indexName = text
        }
        Text {
            objectName: "indexNameDuplicate"
            width: root.contentWidth
            visible: root.duplicateName
            wrapMode: Text.WordWrap
            text: qsTr("An index with this name is stored with another formula.")
            font: Theme.light12
            color: Theme.errorColor
        }
        // The stored formulas whose names match what is typed: a click loads one.
        Column {
            objectName: "storedFormulas"
            width: root.contentWidth
            Repeater {
                model: root.backend ? root.backend.customIndexFilterModel : null
                delegate: ItemDelegate {
                    objectName: "storedFormula_" + model.name
                    width: root.contentWidth
                    height: 28
                    padding: 4
                    onClicked: {
                        nameField.text = model.name
                        root.backend.indexName = model.name
                        root.backend.formula = model.formula
                    }
                    contentItem: Item {
                        Text {
                            anchors.left: parent.left
                            anchors.right: deleteButton.left
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            text: model.name + "  =  " + model.formula
                            font: Theme.normal12
                            color: Theme.foregroundColor
                        }
                        Kwf.KwfDeleteButton {
                            id: deleteButton
                            objectName: "deleteStoredFormula_" + model.name
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            ToolTip.visible: isHovered
                            ToolTip.text: ButtonTexts.deleteStr()
                            onClicked: root.backend.deleteCustomIndexFromDatabase(model.id)
                        }
                    }
                }
            }
        }

        Text {
            text: qsTr("Bands")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        Flow {
            objectName: "indexBandNames"
            width: root.contentWidth
            spacing: 4
            Repeater {
                model: root.backend ? root.backend.bandNames : []
                delegate: Button {
                    objectName: "band_" + modelData
                    text: modelData
                    font: Theme.normal12
                    onClicked: root.insertIntoFormula(modelData)
                }
            }
        }
        Repeater {
            model: root.backend ? root.backend.bandsInfo : []
            delegate: Text {
                width: root.contentWidth
                wrapMode: Text.WordWrap
                text: modelData
                font: Theme.light11
                color: Theme.inactiveColor
            }
        }

        Text {
            text: qsTr("Formula")
            font: Theme.bold13
            color: Theme.foregroundColor
        }
        TextArea {
            id: formulaArea
            objectName: "indexFormulaArea"
            width: root.contentWidth
            height: Math.max(70, implicitHeight)
            wrapMode: TextEdit.Wrap
            placeholderText: qsTr("for example (nir - red) / (nir + red)")
            font: Theme.normal14
            onTextChanged: if (root.backend && root.backend.formula !== text) root.backend.formula = text
        }
        // The validator's message, with the place it points at. Its room is kept while there is
        // no message, so the keys and buttons under it stay where the pointer expects them.
        Item {
            objectName: "indexFormulaMessageArea"
            width: root.contentWidth
            height: 66
            Column {
                width: parent.width
                spacing: 2
                Text {
                    objectName: "indexFormulaError"
                    width: root.contentWidth
                    visible: root.backend !== null && root.backend.formulaError !== "" && formulaArea.text !== ""
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: !root.backend ? ""
                          : root.backend.formulaErrorPosition >= 0
                            ? qsTr("%1 (at character %2)").arg(root.backend.formulaError).arg(root.backend.formulaErrorPosition + 1)
                            : root.backend.formulaError
                    font: Theme.normal12
                    color: Theme.errorColor
                }
                Text {
                    id: formulaMarker
                    objectName: "indexFormulaMarker"
                    width: root.contentWidth
                    visible: indexFormulaErrorVisible()
                    function indexFormulaErrorVisible() {
                        return root.backend !== null && root.backend.formulaError !== "" && root.backend.formulaErrorPosition >= 0
                               && formulaArea.text !== "" && formulaArea.text.indexOf("\n") < 0
                    }
                    // The formula with a caret under the character the message means. A formula
                    // wider than the panel shows the part around that character, "…" where it
                    // is cut, so that the caret is always seen.
                    readonly property int columns: Math.max(9, Math.floor(width / Math.max(1, markerMetrics.advanceWidth("m"))))
                    function echo(formula, position) {
                        const room = formula.length + 1  // the caret may stand after the last character
                        if (room <= columns)
                            return formula + "\n" + " ".repeat(position) + "^"
                        const start = Math.max(0, Math.min(position - Math.floor(columns / 2), room - columns))
                        let shown = formula.substr(start, columns)
                        if (start > 0)
                            shown = "\u2026" + shown.substr(1)
                        if (start + columns < formula.length)
                            shown = shown.substr(0, columns - 1) + "\u2026"
                        return shown + "\n" + " ".repeat(position - start) + "^"
                    }
                    text: visible ? echo(formulaArea.text, root.backend.formulaErrorPosition) : ""
                    font.family: "monospace"
                    font.pixelSize: 12
                    color: Theme.errorColor
                    wrapMode: Text.NoWrap
                    FontMetrics {
                        id: markerMetrics
                        font: formulaMarker.font
                    }
                }
            }
        }
        Flow {
            width: root.contentWidth
            spacing: 4
            Repeater {
                model: root.backend ? root.backend.keyWords : []
                delegate: Button {
                    objectName: index === 0 ? "clearFormulaKey" : "formulaKey_" + modelData
                    text: modelData
                    flat: true
                    font: Theme.normal12
                    ToolTip.visible: index === 0 && hovered
                    ToolTip.text: qsTr("Clear the formula")
                    onClicked: root.pressKey(modelData, index === 0)
                }
            }
        }

        Button {
            objectName: "previewIndexButton"
            width: root.contentWidth
            enabled: root.formulaValid && sourceBox.currentIndex >= 0
            text: qsTr("Preview")
            onClicked: root.indexes.previewCustomIndex()
        }
        HistogramLegend {
            objectName: "indexPreviewLegend"
            // Three values in the theme's light 10, as the zone histogram has them: the labels keep a
            // legible size on a narrow legend.
            numLegendValues: 3
            legendFont: Theme.light10
            width: root.contentWidth
            height: 70
            visible: root.backend !== null && root.backend.previewedFormula
            histogramLegendData: root.backend ? root.backend.previewHistogramLegendData : null
            colorMapData: root.backend ? root.backend.previewColorMapData : null
            legendColor: Theme.foregroundColor
            backgroundColor: "transparent"
        }
        Button {
            objectName: "saveIndexButton"
            width: root.contentWidth
            highlighted: true
            enabled: root.backend !== null && root.backend.previewedFormula && root.backend.indexName !== ""
                     && !root.duplicateName
            text: qsTr("Apply")
            onClicked: root.indexes.applyCustomIndex()
        }
        Text {
            width: root.contentWidth
            visible: root.backend !== null && !root.backend.previewedFormula
            wrapMode: Text.WordWrap
            text: qsTr("Preview the formula and give it a name to save it as a new index layer.")
            font: Theme.light11
            color: Theme.inactiveColor
        }
    }
}
