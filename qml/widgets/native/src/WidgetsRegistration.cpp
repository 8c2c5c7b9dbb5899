// The registration of "com.kwarel.Widgets", written by hand so that the module names exactly its
// ten types, in this order, and the two meta types its items and controls hand around.
#include "KwfControls.h"
#include "KwfMapLine.h"
#include "MapGeometryItems.h"
#include "MapProperties.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

namespace {
constexpr const char* kUri = "com.kwarel.Widgets";
} // namespace

void qml_register_types_com_kwarel_Widgets()
{
    qmlRegisterTypesAndRevisions<KwfDoubleValidator>(kUri, 1);
    qmlRegisterTypesAndRevisions<KwfMapLine>(kUri, 1);
    qmlRegisterTypesAndRevisions<KwfNumberField>(kUri, 1);
    qmlRegisterTypesAndRevisions<KwfSpeechBubble>(kUri, 1);
    qRegisterMetaType<KwfSpeechBubble::TrianglePosition>();
    qmlRegisterTypesAndRevisions<KwfTextStateEditor>(kUri, 1);
    // The base of the two map items is no QML type; properties and arguments carry either item.
    qRegisterMetaType<mapwidgets::AbstractMapGeometryItem*>();
    qmlRegisterTypesAndRevisions<mapwidgets::DashedBoundingBoxProperties>(kUri, 1);
    qmlRegisterTypesAndRevisions<mapwidgets::MapBorderProperties>(kUri, 1);
    qmlRegisterTypesAndRevisions<mapwidgets::MapPointProperties>(kUri, 1);
    qmlRegisterTypesAndRevisions<mapwidgets::KwfMultiPoint>(kUri, 1);
    qmlRegisterTypesAndRevisions<mapwidgets::KwfMultiPolygon>(kUri, 1);
    qmlRegisterModule(kUri, 1, 0);
}

static const QQmlModuleRegistration registration("com.kwarel.Widgets", qml_register_types_com_kwarel_Widgets);
