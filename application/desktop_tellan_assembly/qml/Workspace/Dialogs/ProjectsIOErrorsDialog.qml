import QtQuick
import com.kwarel.ProjectsIO as ProjectsIO

// The archives that failed, as the overlay controller shows them (PROJECTS_IO_INCOMPLETE_LIST):
// the dialog properties "title", "subtitle" and "projectsList".
ProjectsIO.ProjectsIOErrorsDialog {
    readonly property var properties: AppManager.overlayController && AppManager.overlayController.dialogProperties
                                      ? AppManager.overlayController.dialogProperties : ({})
    title: properties.title !== undefined ? properties.title : ""
    subtitle: properties.subtitle !== undefined ? properties.subtitle : ""
    projectsList: properties.projectsList !== undefined ? properties.projectsList : []
}
