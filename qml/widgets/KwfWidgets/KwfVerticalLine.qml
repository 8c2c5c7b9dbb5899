import QtQuick
import Theme 1.0

Rectangle {
    width: 1
    color: Theme.backgroundLightColor
}
