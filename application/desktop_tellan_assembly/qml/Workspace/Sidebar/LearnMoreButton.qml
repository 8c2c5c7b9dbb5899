import QtQuick
import KwfWidgets 1.0

// The workspace's learn-more button: a click opens its `link` in the browser.
KwfLinkButton {
    objectName: "learnMoreButton"
}
