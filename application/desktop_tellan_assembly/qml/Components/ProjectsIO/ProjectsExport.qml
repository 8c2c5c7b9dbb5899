import QtQuick
import com.kwarel.ProjectsIO as ProjectsIO

// The project export dialog as the overlay controller shows it (PROJECTS_IO_EXPORT).
ProjectsIO.ProjectsExport {
    appManager: AppManager
    dornal: AppManager.product ? AppManager.product.isDornal : false
}
