import QtQuick

// The layer list of a project: one row per layer with its name.
ListView {
    model: layers
    delegate: Text {
        height: 32
        text: model.displayName !== undefined ? model.displayName : ""
    }
}
