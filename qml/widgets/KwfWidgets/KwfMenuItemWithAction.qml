import QtQuick
import KwfWidgets 1.0

// A menu entry for an action, as wide as its text in its own font.
KwfMenuItem {
    id: root

    TextMetrics {
        id: metrics
        font: root.font
        text: root.text
    }
    implicitWidth: (text !== "" ? metrics.advanceWidth : implicitContentWidth) + leftPadding + rightPadding
}
