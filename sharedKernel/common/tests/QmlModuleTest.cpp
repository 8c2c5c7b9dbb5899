/*
 * Verifies that the common QML module can be loaded from resources and that its types behave as
 * intended in real QML. Small QML documents are compiled by create() and the resulting object's
 * properties are read back from C++. A further test looks at the meta-objects of the storage
 * classes without any QML. Tests that use the engine call app() first, because the QML engine
 * needs an application object.
 */
#include "TestProduct.h"

#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "common/storage/TargetedOperationsSettings.h"

#include <QFile>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Makes the linker keep the statically linked plugin and registers it at start-up. Without it
// nothing refers to the plugin, and the module's import could fail.
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonPlugin)

namespace {

QCoreApplication& app()
{
    // Another test of this program may have made the one application object already.
    if (QCoreApplication::instance())
        return *QCoreApplication::instance();
    // Static, because QCoreApplication refers to argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "qml_module_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// Returns null when the text does not compile or the object cannot be created, and only then
// writes to errors. The caller owns the object and must destroy it before the engine; the tests
// get this by declaring the engine first.
std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& qml, QString* errors)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/test.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        *errors = component.errorString();
    return object;
}

} // namespace

TEST(QmlModule, QmldirResourceNamesThePlugin)
{
    app();
    QFile qmldir(":/com/kwarel/Common/qmldir");
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    const QByteArray text = qmldir.readAll();
    EXPECT_TRUE(text.contains("module com.kwarel.Common"));
    // The class name has to match the one given to Q_IMPORT_QML_PLUGIN above, since this is how
    // the engine finds the static plugin.
    EXPECT_TRUE(text.contains("classname com_kwarel_CommonPlugin"));
    EXPECT_TRUE(text.contains("typeinfo common.qmltypes"));
}

TEST(QmlModule, EnumerationsAreScopedAndProductIsReadable)
{
    app();
    QQmlEngine engine;
    Product::setInstance(std::make_unique<TestProduct>());
    // Bindings are evaluated while the object is created, so the product must be in the context
    // before create() runs.
    engine.rootContext()->setContextProperty("product", Product::instance());
    QString errors;
    auto object = create(engine, R"(
        import QtQml
        import com.kwarel.Common 1.0
        QtObject {
            property int project: ApplicationEnum.ItemType.PROJECT
            property int maxar: SatelliteEnums.ProviderType.MAXAR
            property var unqualified: ApplicationEnum.PROJECT
            property string productName: product.uiApplicationName
            property bool tillora: product.isTillora
        })",
                         &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    EXPECT_EQ(object->property("project").toInt(), 4);
    EXPECT_EQ(object->property("maxar").toInt(), 1);
    // The property is a var so that it can hold undefined. An enumeration value must not be
    // reachable without its enumeration's name, so anything but the value 4 passes.
    EXPECT_FALSE(object->property("unqualified").isValid() && object->property("unqualified").toInt() == 4);
    EXPECT_EQ(object->property("productName").toString(), QStringLiteral("TilloraTest"));
    EXPECT_TRUE(object->property("tillora").toBool());
    // Done only after the properties are read, since the context still holds a plain pointer to
    // the product.
    Product::setInstance(nullptr);
}

TEST(QmlModule, ProductCannotBeCreatedFromQml)
{
    app();
    QQmlEngine engine;
    QString errors;
    auto object = create(engine, "import com.kwarel.Common 1.0\nProduct {}", &errors);
    // A failing import would give null as well; the test above shows that the same import works,
    // which leaves the type itself as the reason.
    EXPECT_FALSE(object);
}

TEST(QmlModule, EntityClassesKnowTheirBases)
{
    data::storage::Project project;
    EXPECT_TRUE(project.inherits("data::storage::Project"));
    EXPECT_TRUE(project.inherits("data::storage::StorageObject"));
    EXPECT_TRUE(project.inherits("QObject"));
    data::storage::TargetedOperationsSettings settings;
    // The settings record is a plain nested object and not a storage entity of its own.
    EXPECT_FALSE(settings.inherits("data::storage::StorageObject"));
    EXPECT_TRUE(QMetaType::fromType<data::storage::Layer*>().isValid());
    // the project groups come straight after StorageObject in the meta-object chain
    for (const QMetaObject* group :
         {&data::storage::Farm::staticMetaObject, &data::storage::Client::staticMetaObject,
          &data::storage::Company::staticMetaObject, &data::storage::CropType::staticMetaObject,
          &data::storage::CropVariety::staticMetaObject})
        EXPECT_EQ(group->superClass(), &data::storage::StorageObject::staticMetaObject) << group->className();
    data::storage::Farm farm;
    EXPECT_TRUE(farm.inherits("data::storage::StorageObject"));
}
