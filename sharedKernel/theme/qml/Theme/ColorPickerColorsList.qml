pragma Singleton
import QtQuick

// The colours offered by the colour pickers.
QtObject {
    readonly property var values: [Theme.dataYellowColor, Theme.dataOrangeColor, Theme.dataRedColor,
                                   Theme.dataVioletColor, Theme.dataBlueColor]
    readonly property var brighterValues: [Theme.dataYellowColor, Theme.dataOrangeColor, Theme.dataRedColor,
                                           Theme.dataBrighterVioletColor, Theme.dataBlueColor]
}
