/*
 * Gathers usage figures for one project session and reports them as the project-closed event.
 * startProjectEvent() opens the event with a neutral value for each property, the flag functions
 * switch single properties to true while the project is in use, and finishProjectEvent() counts
 * the project's contents, writes the totals and finishes the event. The state between these calls
 * lives in MixpanelEventsHelper, so the start has to come before the flags and the finish last.
 */
#include "kwproject/helpers/ProjectAnalytics.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AttachmentModel.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/MapOverlayController.h"
#include "localization/Language.h"
#include "localization/LocalizationService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"

#include <QMetaEnum>
#include <QStringList>
#include <QVariantList>

namespace projectAnalytics {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using P = MixpanelProperty;

void startProjectEvent()
{
    // These starting values are what gets reported for a property that nothing updates later.
    // finishProjectEvent() overwrites only some of them; the boundary, import and colour map
    // flags, for example, keep theirs unless another call changes them.
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::PROJECT_CLOSED,
        {{P::PROJECT_ID, QString()},
         {P::PROJECT_LIFETIME, 0},
         {P::PROJECT_LOADING_DURATION, 0},
         {P::PREXISTING_LAYER_TYPES, QVariantList()},
         {P::TOTAL_NUMBER_OF_DATA_UNITS, 0},
         {P::NUMBER_OF_CREATED_DATA_UNITS, 0},
         {P::NUMBER_OF_BUILTIN_INDICES_GENERATED, 0},
         {P::NAMES_OF_BUILTIN_INDICES_GENERATED, QStringList()},
         {P::NUMBER_OF_CUSTOM_INDICES_GENERATED, 0},
         {P::COMPARISON, QVariant()},
         {P::BOUNDARY_IMPORTED, false},
         {P::BOUNDARY_DRAWN, false},
         {P::BOUNDARY_REUSED, false},
         {P::BOUNDARY_VISIBLE, false},
         {P::ADDED_ANNOTATION, false},
         {P::NUMBER_OF_ADDED_ANNOTATIONS, 0},
         {P::IMPORTED_ANNOTATION, false},
         {P::NUMBER_OF_IMPORTED_ANNOTATIONS, 0},
         {P::NUMBER_OF_IMPORTED_GEOTAGGED_IMAGES, 0},
         {P::TOTAL_NUMBER_OF_ANNOTATIONS, 0},
         {P::ANNOTATIONS_HAVE_ATTACHMENT, false},
         {P::AVERAGE_ATTACHMENT_COUNT, 0},
         {P::INDEX_DEFAULT_COLOR_MODE_CHANGED, false},
         {P::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED, false},
         {P::INDEX_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, false},
         {P::INDEX_COLOR_MAP_MIN_MAX_CHANGED, false},
         {P::DSM_DEFAULT_COLOR_MODE_CHANGED, false},
         {P::DSM_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED, false},
         {P::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, false},
         {P::DSM_COLOR_MAP_MIN_MAX_CHANGED, false},
         {P::TOTAL_NUMBER_OF_POINT_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_LINE_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_POLYGON_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_MULTIPOINTS_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_MULTIPOLYGON_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_ADDED_POINT_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_ADDED_LINE_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_ADDED_POLYGON_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_IMPORTED_POINT_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_IMPORTED_LINE_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_IMPORTED_POLYGON_ANNOTATIONS, 0},
         {P::TOTAL_NUMBER_OF_IMPORTED_MULTIPOLYGON_ANNOTATIONS, 0},
         {P::LANGUAGE_USED, QString()},
         {P::USNG, false}});
}

// Layers of other types change nothing. The DSM flag is the first of the two flag parameters
// although INDEX is tested first; both have the same type, so swapped arguments would compile and
// set the wrong property.
void flagForImageLayerType(application::ImageLayerType layerType, MixpanelProperty dsmFlag, MixpanelProperty indexFlag)
{
    if (layerType == application::ImageLayerType::INDEX)
        MixpanelEventsHelper::updateEventProperties(MixpanelEventType::PROJECT_CLOSED, {{indexFlag, true}});
    else if (layerType == application::ImageLayerType::DSM)
        MixpanelEventsHelper::updateEventProperties(MixpanelEventType::PROJECT_CLOSED, {{dsmFlag, true}});
}

// The kind is a plain number: 0 for the colour mode, 1 for equalization, 2 for out-of-bounds
// handling, 3 for the minimum and maximum. Other numbers are ignored. A flag is only ever set to
// true here, so repeating a change, or undoing it, leaves it set.
void flagColorMapChange(const ImageLayer& layer, int kind)
{
    const application::ImageLayerType layerType = layer.imageLayerType();
    switch (kind) {
    case 0:
        flagForImageLayerType(layerType, P::DSM_DEFAULT_COLOR_MODE_CHANGED, P::INDEX_DEFAULT_COLOR_MODE_CHANGED);
        break;
    case 1:
        flagForImageLayerType(layerType, P::DSM_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED,
                              P::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED);
        break;
    case 2:
        flagForImageLayerType(layerType, P::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED,
                              P::INDEX_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED);
        break;
    case 3:
        flagForImageLayerType(layerType, P::DSM_COLOR_MAP_MIN_MAX_CHANGED, P::INDEX_COLOR_MAP_MIN_MAX_CHANGED);
        break;
    default:
        break;
    }
}

// The project must still have its layers, boundaries and overlay controller when this runs,
// because the totals are read from them here and not kept during the session.
void finishProjectEvent(const Project& project)
{
    using application::GeometryType;
    int total = 0;
    int attachments = 0;
    QHash<GeometryType, int> byType;
    if (LayersListModel* layers = project.layersModel()) {
        for (AbstractLayer* layer : layers->availableLayers()) {
            // A null layer, or one without a controller or an items model, adds nothing to the
            // totals.
            LayerItemsController* controller = layer ? layer->layerItemsController() : nullptr;
            LayerItemsModel* model = controller ? controller->itemsModel() : nullptr;
            if (!model)
                continue;
            for (LayerItem* item : model->layerItems()) {
                // Layers can hold items that are not annotations; those are left out of each
                // count.
                auto* annotation = qobject_cast<AnnotationItem*>(item);
                if (!annotation)
                    continue;
                ++total;
                // The first annotation of a type creates its counter at zero. A type without a
                // property of its own below still counts in the total.
                ++byType[annotation->type()];
                if (annotation->attachmentModel())
                    attachments += annotation->attachmentModel()->rowCount();
            }
        }
    }
    const int boundaries = project.boundaryLayer() ? project.boundaryLayer()->numBoundaries() : 0;
    const QMetaEnum languages = QMetaEnum::fromType<localization::Language>();
    // valueToKey() returns null for a value the enum does not declare; the event then carries an
    // empty language.
    const char* language = languages.valueToKey(static_cast<int>(LocalizationService::language()));
    // Types that never occurred read as 0 from byType. The average is an integer division, so 7
    // attachments on 2 annotations give 3, and the test on total keeps an empty project from
    // dividing by zero. Data units are annotations plus boundaries: 12 and 3 give 15. The lifetime
    // drops the remainder, so an elapsed value of 90500 is reported as 90.
    MixpanelEventsHelper::updateEventProperties(
        MixpanelEventType::PROJECT_CLOSED,
        {{P::ANNOTATIONS_HAVE_ATTACHMENT, attachments > 0},
         {P::TOTAL_NUMBER_OF_ANNOTATIONS, total},
         {P::TOTAL_NUMBER_OF_POINT_ANNOTATIONS, byType.value(GeometryType::POINT)},
         {P::TOTAL_NUMBER_OF_LINE_ANNOTATIONS, byType.value(GeometryType::LINE)},
         {P::TOTAL_NUMBER_OF_POLYGON_ANNOTATIONS, byType.value(GeometryType::POLYGON)},
         {P::TOTAL_NUMBER_OF_MULTIPOINTS_ANNOTATIONS, byType.value(GeometryType::MULTIPOINT)},
         {P::TOTAL_NUMBER_OF_MULTIPOLYGON_ANNOTATIONS, byType.value(GeometryType::MULTIPOLYGON)},
         {P::AVERAGE_ATTACHMENT_COUNT, total > 0 ? attachments / total : 0},
         {P::PROJECT_ID, project.id()},
         {P::PROJECT_LIFETIME, qint64(project.elapsedSinceOpen() / 1000)},
         {P::TOTAL_NUMBER_OF_DATA_UNITS, total + boundaries},
         {P::BOUNDARY_VISIBLE, project.mapOverlayController() && project.mapOverlayController()->boundariesVisible()},
         {P::LANGUAGE_USED, QString::fromLatin1(language ? language : "")}});
    // The update above has to come before this call, or the event would finish with its starting
    // values.
    MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_CLOSED);
    // The annotation-mode event is finished along with the project, and it gets the project's id
    // first for the same reason.
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::ANNOTATION_MODE_EXITED, P::PROJECT_ID, project.id());
    MixpanelEventsHelper::finishEvent(MixpanelEventType::ANNOTATION_MODE_EXITED);
}

} // namespace projectAnalytics
