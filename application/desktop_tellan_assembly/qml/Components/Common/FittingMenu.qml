import QtQuick
import QtQuick.Controls

// A menu as wide as its widest entry, so that no entry is cut short.
Menu {
    // Kept inside the window, also when it opens beside its right edge.
    margins: 4
    width: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return Math.max(implicitWidth, widest + leftPadding + rightPadding)
    }
}
