import QtQuick

// The program's window; the shared main window holds everything.
MainBase {
}
