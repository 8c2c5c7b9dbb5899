import QtQuick
import QtQuick.Shapes

// A shape drawn without vendor extensions (they render some paths wrongly).
Shape {
    vendorExtensionsEnabled: false
}
