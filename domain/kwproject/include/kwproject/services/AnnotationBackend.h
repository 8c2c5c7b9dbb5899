/*
 * Drives annotation editing through one state value and one working copy, and shows both to QML as
 * read-only properties. A caller starts an add or an edit, may step into geometry editing, which
 * has its own finish and cancel, and then finishes or cancels the whole edit. Layer data is
 * reached through the controller given to setLayerItemsController, whose display state and
 * thumbnail switch have counterparts here. The collaborating objects are held in QPointers, so
 * they can turn null while this object lives and need a check before use.
 */
#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/NotificationTypes.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/LayerItemsController.h"

#include <QGeoCoordinate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class AttachmentController;
class BusyStateController;
class EditableAnnotationItem;
class GeometryItem;
class MapService;
class SortedDisplayNamesModel;
namespace kwproject {
// The forward declaration is enough for the shared_ptr parameter of runImport, because a
// shared_ptr takes its deleter where it is created; only the code that creates or uses the
// resolver needs the full type.
class VectorFileSrsResolver;
}

// Creates, edits, selects, imports and deletes the annotations of the selected layer. Edits work
// on a working copy that replaces (or joins) the stored annotations only when the user finishes.
class AnnotationBackend : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(AnnotationModel* annotationModel READ annotationModel NOTIFY annotationModelChanged)
    Q_PROPERTY(QAbstractItemModel* sortedAnnotationModel READ sortedAnnotationModel NOTIFY sortedAnnotationModelChanged)
    Q_PROPERTY(application::AnnotationState annotationState READ annotationState NOTIFY annotationStateChanged)
    Q_PROPERTY(application::GeometryType addedGeometryType READ addedGeometryType NOTIFY addedGeometryTypeChanged)
    Q_PROPERTY(geometry::VisualGeometryType currentVisualMode READ currentVisualMode NOTIFY currentVisualModeChanged)
    Q_PROPERTY(EditableAnnotationItem* editableAnnotation READ editableAnnotation NOTIFY editableAnnotationChanged)
    Q_PROPERTY(AttachmentController* attachmentController READ attachmentController NOTIFY attachmentControllerChanged)
    Q_PROPERTY(application::AnnotationDisplayState annotationDisplayState READ annotationDisplayState WRITE
                   setAnnotationDisplayState NOTIFY annotationDisplayStateChanged)
    Q_PROPERTY(bool addingAnnotation READ addingAnnotation NOTIFY annotationStateChanged)
    Q_PROPERTY(bool editingAnnotation READ editingAnnotation NOTIFY annotationStateChanged)
    Q_PROPERTY(bool editingAnnotationContent READ editingAnnotationContent NOTIFY annotationStateChanged)
    Q_PROPERTY(bool editingGeometry READ editingGeometry NOTIFY annotationStateChanged)
    Q_PROPERTY(bool showThumbnail READ showThumbnail WRITE setShowThumbnail NOTIFY showThumbnailChanged)
    Q_PROPERTY(bool annotationsClickable READ annotationsClickable NOTIFY annotationsClickableChanged)
    Q_MOC_INCLUDE("kwproject/models/AttachmentModel.h")

public:
    // The busy state controller and the map service are matched by QPointer members, which never
    // delete what they point to, so their owner must manage their lifetime.
    AnnotationBackend(BusyStateController* busyStateController, MapService* mapService, QObject* project);
    ~AnnotationBackend() override;

    AnnotationModel* annotationModel() const;
    QAbstractItemModel* sortedAnnotationModel() const;
    application::AnnotationState annotationState() const { return m_annotationState; }
    application::GeometryType addedGeometryType() const { return m_addedGeometryType; }
    geometry::VisualGeometryType currentVisualMode() const { return m_currentVisualMode; }
    // Null while no working copy is set, and also once the copy has been destroyed elsewhere,
    // because a QPointer clears itself. QML is told only through editableAnnotationChanged, not by
    // that clearing.
    EditableAnnotationItem* editableAnnotation() const { return m_editableAnnotation; }
    AttachmentController* attachmentController() const { return m_attachmentController; }
    application::AnnotationDisplayState annotationDisplayState() const { return m_annotationDisplayState; }
    void setAnnotationDisplayState(application::AnnotationDisplayState value);
    // QML re-reads this and the next three results only on annotationStateChanged, so a result
    // that depended on anything besides the state could leave bindings stale.
    bool addingAnnotation() const;
    bool editingAnnotation() const;
    bool editingAnnotationContent() const;
    bool editingGeometry() const;
    bool showThumbnail() const { return m_showThumbnail; }
    void setShowThumbnail(bool value);
    // Has no public setter, unlike clickEnabled: QML binds to this value, while clickEnabled is a
    // plain C++ switch without a property of its own.
    bool annotationsClickable() const { return m_annotationsClickable; }

    Q_INVOKABLE bool exitCurrentState();
    Q_INVOKABLE void deselectAnnotation();
    Q_INVOKABLE void selectAnnotation(const QUuid& id);
    Q_INVOKABLE void toggleSelectAnnotation(const QUuid& id);
    Q_INVOKABLE void removeAnnotation(const QUuid& id);
    Q_INVOKABLE void removeAllAnnotation();
    Q_INVOKABLE void explodeAnnotation();
    // Takes the shape but no role, whereas addPolygonStart takes the role and no shape;
    // m_addedGeometryType and m_currentVisualMode hold the two separately.
    Q_INVOKABLE void addAnnotationStart(application::GeometryType geometryType);
    Q_INVOKABLE void addAnnotation(const QGeoCoordinate& coordinate);
    Q_INVOKABLE void editAnnotationStart(const QUuid& id);
    Q_INVOKABLE void editAnnotationFinish();
    Q_INVOKABLE void editAnnotationCancel();
    Q_INVOKABLE void editAnnotationGeometryStart();
    Q_INVOKABLE void editGeometryFinish();
    Q_INVOKABLE void editGeometryCancel();
    Q_INVOKABLE bool notifyOnInvalidGeometry();
    Q_INVOKABLE void importAnnotations(const QUrl& filePath,
                                       geometry::VisualGeometryType visualType = geometry::VisualGeometryType::ANNOTATION,
                                       std::function<void()> onImportComplete = {});
    // Offers no completion callback, unlike importAnnotations. In the controller that choice
    // decides the thread: importFromFile reads at once without onDone and on a worker with it.
    Q_INVOKABLE void importAnnotationsSync(const QUrl& filePath,
                                           geometry::VisualGeometryType visualType = geometry::VisualGeometryType::ANNOTATION);
    Q_INVOKABLE void importGeoTaggedImagesAsPointAnnotations(const QList<QUrl>& filePaths);
    Q_INVOKABLE bool isDeletable(GeometryItem* geometryItem) const;
    Q_INVOKABLE void setAnnotationDisplayStateOnController(application::AnnotationDisplayState value);
    Q_INVOKABLE void setShowThumbnailOnController(bool value);

    // Asks before an edit is thrown away (at once when nothing would be lost); YES cancels the edit.
    void askForCancel(const std::function<void(notification::Option)>& callback);
    // The controller is not owned here. Replacing a QPointer leaves signal connections as they
    // are, so those of the previous controller must be dropped separately or its changes would
    // still reach the slots below.
    void setLayerItemsController(LayerItemsController* controller);
    void enterAnnotateMode();
    void exitAnnotateMode();
    // The workspace states' names for the two above.
    void startAnnotationMode() { enterAnnotateMode(); }
    void finishAnnotationMode() { exitAnnotateMode(); }
    void addPolygonStart(geometry::VisualGeometryType visualType);
    // A kept measurement becomes a new annotation being edited; the geometry is taken over.
    void createAnnotationFromGeometry(GeometryItem* geometry, QObject* layer);
    // Independent of the edit state as an input: the value is kept in m_clickEnabled, apart from
    // the m_annotationsClickable result that QML sees.
    void setClickEnabled(bool value);
    bool clickEnabled() const { return m_clickEnabled; }

signals:
    void editingAboutToStart();
    void annotationModelChanged();
    void sortedAnnotationModelChanged();
    // Also the notify signal of the four bool properties, so a handler interested in one of those
    // must read its getter; the argument is the state, not the bool.
    void annotationStateChanged(application::AnnotationState state);
    void addedGeometryTypeChanged();
    void currentVisualModeChanged();
    void editableAnnotationChanged();
    void annotationDisplayStateChanged();
    void annotationAboutToBeSaved();
    void showThumbnailChanged();
    void invokeCenterOnSelectedAnnotation();
    // The argument is a set, so a path marked for deletion twice is handed over once, and in no
    // particular order.
    void finalizeAttachmentsDeletions(const QSet<QString>& attachmentsForDeletion);
    void editGeometryCanceled();
    void clickEnabledChanged();
    void annotationsClickableChanged();
    void editAnnotationFinished();
    void editAnnotationCanceled();
    void attachmentControllerChanged();

public slots:
    // Receives both states, so a reaction can depend on the transition and not just on where it
    // ends.
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);
    // The controller's signal carries the old state, which this slot does not take; the new one
    // has to be read from the controller.
    void onControllerAnnotationDisplayStateChanged();
    // The controller emits its thumbnail signal only on a real change: setting true twice emits
    // once. Handing an equal value back to it therefore ends there and does not loop.
    void onControllerShowThumbnailChanged();

private:
    // Five properties are re-read on annotationStateChanged, so a change of m_annotationState has
    // to come with that signal.
    void setState(application::AnnotationState value);
    void setAddedType(application::GeometryType value);
    void setVisualMode(geometry::VisualGeometryType value);
    void setClickable(bool value);
    void resetAnnotationState();
    void clearEditableAnnotation();
    // A QPointer does not delete the item it stops pointing to, so the previous copy has to be
    // released explicitly or through its parent.
    void setWorkingCopy(EditableAnnotationItem* copy);
    // The role-based code functions can answer NONE, meaning no specific text, so the result is
    // not always a message that can be shown.
    notification::Code discardConfirmationCode() const;
    // The callback arrives by reference. If the answer comes after this call has returned, the
    // question must hold its own copy, or it would call a destroyed function.
    void askWithDiscardCode(const std::function<void()>& onYes);
    void cancelGeometryEdit();
    void cancelContentEdit();
    void completeEditing();
    // The flag separates the two outcomes of finishing: an added item joins the stored
    // annotations, an edited one takes the place of its original.
    void storeFinishedEdit(EditableAnnotationItem* item, bool adding);
    void save();
    void setSelectedBeingEdited(bool value);
    void updateCursor();
    void updateClickable();
    void rebuildSortedModel();
    // The resolver stays alive until the import has read its file.
    void runImport(const QUrl& fileUrl, geometry::VisualGeometryType visualType, std::function<void()> onImportComplete,
                   std::shared_ptr<kwproject::VectorFileSrsResolver> resolver);
    void splitWorkingCopy();
    bool isEditing() const;

    QPointer<LayerItemsController> m_layerItemsController;
    QPointer<EditableAnnotationItem> m_editableAnnotation;
    QPointer<BusyStateController> m_busyStateController;
    QPointer<MapService> m_mapService;
    QPointer<AttachmentController> m_attachmentController;
    QPointer<SortedDisplayNamesModel> m_sortedAnnotationModel;
    // Holds at most one text for each geometry type, so a later text replaces the earlier one of
    // the same type. Reading a type with value() before it has an entry gives an empty string.
    QMap<application::GeometryType, QString> m_lastLabelTexts;
    // A second copy of the state that the layer's controller also holds, so the two have to be
    // kept in step whenever either changes or the controller is replaced.
    application::AnnotationDisplayState m_annotationDisplayState = application::AnnotationDisplayState::INVISIBLE;
    application::ProjectState m_projectState = application::ProjectState::INVALID;
    application::AnnotationState m_annotationState = application::AnnotationState::INVALID;
    application::GeometryType m_addedGeometryType = application::GeometryType::INVALID;
    // Starts as ANNOTATION and not UNSET, so a role is available before the first add or edit.
    geometry::VisualGeometryType m_currentVisualMode = geometry::VisualGeometryType::ANNOTATION;
    bool m_showThumbnail = false;
    bool m_clickEnabled = false;
    bool m_annotationsClickable = false;
};
