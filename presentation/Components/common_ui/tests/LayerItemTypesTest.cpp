// The layer classes as QML sees them: named in the module, never created by QML, and read through
// typed properties; the legend's histogram is declared without a name.
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/ListModels.h"

#include "QmlTypesComponent.h"
#include "testing/QmlTestSupport.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

// Checks each class twice: in the module's type description, which must export the name and mark
// it as not creatable, and in a live engine, which must refuse to create it.
TEST(LayerItemTypes, NamedInTheModuleAndOnlyCreatableInCpp)
{
    tillora::testing::guiApplication();
    const QString types = commonUiQmlTypes();
    ASSERT_FALSE(types.isEmpty()) << COMMON_UI_QMLTYPES;
    for (const char* name : {"LayerItem", "EditableLayerItem", "SortedDisplayNamesModel", "BoundaryBackend"}) {
        SCOPED_TRACE(name);
        const QString component = componentOf(types, QLatin1String(name));
        ASSERT_FALSE(component.isEmpty());
        // The quotes and the module path are part of the text searched for, so the entry of
        // EditableLayerItem cannot pass for that of LayerItem.
        EXPECT_TRUE(component.contains(QStringLiteral("\"com.kwarel.CommonUI/%1 1.0\"").arg(QLatin1String(name))))
            << component.toStdString();
        EXPECT_TRUE(component.contains(QLatin1String("isCreatable: false"))) << component.toStdString();

        QQmlEngine engine;
        QString errors;
        EXPECT_FALSE(tillora::testing::createQml(
            engine, QStringLiteral("import com.kwarel.CommonUI 1.0\n%1 {}").arg(QLatin1String(name)).toUtf8(), &errors));
        // Creation would also fail for an unknown type or a missing module. The message shows that
        // the type was found and then refused.
        EXPECT_TRUE(errors.contains("Only creatable in c++")) << errors.toStdString();
    }
    const QString legend = componentOf(types, QStringLiteral("HistogramLegendData"));
    // An empty text would pass the next check without proving anything.
    ASSERT_FALSE(legend.isEmpty());
    EXPECT_FALSE(legend.contains(QLatin1String("exports"))) << legend.toStdString();
}

// Passes C++ objects to properties declared with the module's type names, so the view only works
// if the engine knows each object by that type.
TEST(LayerItemTypes, QmlHoldsThemInTypedProperties)
{
    tillora::testing::guiApplication();
    LayerItemsModel model;
    auto* item = new LayerItem("North field", QUuid::createUuid());
    item->setGeometry(new GeometryItem(application::GeometryType::POLYGON));
    model.addItem(item);
    // Made after the name and geometry are set on the item, and expected below to show the same
    // name.
    EditableLayerItem edit(*item);
    SortedDisplayNamesModel sorted(&model);
    sorted.setSourceModel(&model);

    QQmlEngine engine;
    // The context names differ from the view's property names. With equal names, a binding would
    // find its own property first instead of the object.
    engine.rootContext()->setContextProperty("storedItem", item);
    engine.rootContext()->setContextProperty("editedItem", &edit);
    engine.rootContext()->setContextProperty("sortedItems", &sorted);
    QString errors;
    // Reading a property an object does not have gives undefined in QML, so fillHidden is true
    // only when the item exposes neither filled nor color.
    auto view = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI
        QtObject {
            property LayerItem stored: storedItem
            property EditableLayerItem edited: editedItem
            property SortedDisplayNamesModel sorted: sortedItems
            property bool fillHidden: stored.filled === undefined && stored.color === undefined
            property bool hasGeometry: stored.geometry !== null
            property string editedName: edited.displayName
            property int firstRow: sorted.selectedSourceIndex()
        })", &errors);
    ASSERT_TRUE(view) << errors.toStdString();
    // Compares addresses: QML must hold the very same object, not a copy.
    EXPECT_EQ(view->property("stored").value<QObject*>(), item);
    EXPECT_EQ(view->property("edited").value<QObject*>(), &edit);
    // Colour and fill reach QML through the model's roles, not as properties of the item.
    EXPECT_TRUE(view->property("fillHidden").toBool());
    EXPECT_TRUE(view->property("hasGeometry").toBool());
    EXPECT_EQ(view->property("editedName").toString(), "North field");
    // The model has one item, so the selected row maps to source row 0.
    EXPECT_EQ(view->property("firstRow").toInt(), 0);
}
