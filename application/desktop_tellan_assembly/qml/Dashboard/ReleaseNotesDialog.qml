import QtQuick
import com.kwarel.Dashboard as Dashboard

// The release notes as the overlay controller shows them (RELEASE_NOTES).
Dashboard.ReleaseNotesDialog {
    appManager: AppManager
}
