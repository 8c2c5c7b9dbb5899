.pragma library
.import QtQuick 2.0 as QtQuick

// Small pure helpers shared by the controls.

// Angle of the mouse around a centre in degrees, clockwise from the upward screen axis; NaN when
// an input is NaN.
function getMouseAngle(mouseX, mouseY, centerX, centerY) {
    var x = mouseX - centerX
    var y = centerY - mouseY
    return Math.atan2(x, y) * 180 / Math.PI
}

// The remainder of the angle by 360 (with the angle's sign), moved up by 360 for a negative angle:
// -90 gives 270, 370 gives 10, -360 gives 360.
function normalizeAngle(angle) {
    var r = angle % 360
    return angle < 0 ? r + 360 : r
}

function setAlpha(color, alpha) {
    return Qt.rgba(color.r, color.g, color.b, alpha)
}

function indexBefore(length, index) {
    return index === 0 ? length - 1 : index - 1
}

function indexAfter(length, index) {
    return index === length - 1 ? 0 : index + 1
}

// One pixel down for all-capital fonts when the item height and the font size are both even.
function getTextVerticalCenterOffset(itemHeight, textFontCaps, textFontPixelSize) {
    return (itemHeight % 2 === 0 && textFontPixelSize % 2 === 0 && textFontCaps === true) ? 1 : 0
}

function almostEquals(x, y) {
    if (isNaN(x) || isNaN(y))
        return false
    return Math.abs(x - y) <= Number.EPSILON
}
