import QtQuick
import Theme 1.0

Rectangle {
    height: 1
    color: Theme.backgroundLightColor
}
