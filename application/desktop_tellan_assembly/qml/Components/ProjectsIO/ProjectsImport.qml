import QtQuick
import com.kwarel.ProjectsIO as ProjectsIO

// The project import dialog as the overlay controller shows it (PROJECTS_IO_IMPORT); the dialog
// property "importSelection" lists the archives chosen before.
ProjectsIO.ProjectsImport {
    appManager: AppManager
    dornal: AppManager.product ? AppManager.product.isDornal : false
    importSelection: AppManager.overlayController && AppManager.overlayController.dialogProperties
                     ? AppManager.overlayController.dialogProperties.importSelection : null
}
