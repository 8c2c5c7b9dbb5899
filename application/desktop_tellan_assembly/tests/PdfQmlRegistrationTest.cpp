// The project report's export controller as the PDF page creates it: from QML, in the workspace
// module beside that module's own controllers, with the layer selector's members on it.
#include "tellan/controllers/export/PdfController.h"

#include "LayerSelector.h"
#include "localization/LocalizationService.h"
#include "testing/QmlTestSupport.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QStringList>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include "PdfControllerTestAccess.h"

#include <memory>

Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_ExportUIPlugin)

namespace {

struct Made {
    std::unique_ptr<QObject> object;
    QString errors;
};

Made make(QQmlEngine& engine, const QByteArray& body, const char* import)
{
    Made made;
    made.object = tillora::testing::createQml(engine, QByteArray("import QtQml\n") + import + "\n" + body, &made.errors,
                                              QUrl("qrc:/pdf.qml"));
    return made;
}

// A page that reads the layer list through the controller's extension.
void expectLayerListReadable(QQmlEngine& engine, const QByteArray& element, const char* import)
{
    const Made page = make(engine,
                           "QtObject { property var pdf: " + element + " {}\n"
                           "  property int initial: pdf.initialSelectedLayerIndex() }",
                           import);
    ASSERT_NE(page.object, nullptr) << element.toStdString() << ": " << page.errors.toStdString();
    EXPECT_TRUE(page.object->property("initial").isValid());
}

} // namespace

TEST(PdfQmlRegistration, QmlCreatesTheReportControllerFromTheWorkspaceModule)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    // As the PDF page does: the export screens' module registers the controller's base with the
    // layer selector as its extension, which the controller has through that base.
    for (const char* import : {"import com.kwarel.ExportUI\nimport com.kwarel.Tellan 1.0", "import com.kwarel.Tellan"}) {
        const Made made = make(engine, "ExportPdfController { reportTitle: \"Field 7\" }", import);
        ASSERT_NE(made.object, nullptr) << import << ": " << made.errors.toStdString();
        auto* controller = qobject_cast<application::exports::PdfController*>(made.object.get());
        ASSERT_NE(controller, nullptr) << "the element is the project report's controller";
        EXPECT_EQ(controller->reportTitle(), "Field 7");
        EXPECT_EQ(exportUI::controllers::AbstractPdfControllerTestAccess::paperSize(*controller), application::exports::PaperSize::A4);
        EXPECT_TRUE(application::exports::PdfControllerTestAccess::annotationColors(*controller).isEmpty());
        // The layer selector extends the controller: its members answer on the QML object.
        EXPECT_NE(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(controller)), nullptr);
        EXPECT_TRUE(made.object->property("completed").isValid());
    }
    // The module's own controllers stay creatable next to it.
    const Made dashboard = make(engine, "DashboardController {}", "import com.kwarel.Tellan");
    EXPECT_NE(dashboard.object, nullptr) << dashboard.errors.toStdString();
    expectLayerListReadable(engine, "ExportPdfController", "import com.kwarel.Tellan");
}

// The report controller base carries the layer selector as its QML extension in the export
// screens' module: a controller registered without an extension of its own still shows the
// selector's members, and the controller reports through that same selector.
TEST(PdfQmlRegistration, ControllerBaseIsExtendedByTheLayerSelector)
{
    tillora::testing::guiApplication();
    ASSERT_GE(qmlRegisterType<application::exports::PdfController>("ReportTest", 1, 0, "PlainReportController"), 0);
    QQmlEngine engine;
    struct Case {
        const char* import;
        const char* body;
    };
    for (const Case& c : {Case{"import com.kwarel.ExportUI\nimport ReportTest 1.0", "PlainReportController {}"},
                          Case{"import com.kwarel.Tellan", "ExportPdfController {}"}}) {
        const Made made = make(engine, c.body, c.import);
        ASSERT_NE(made.object, nullptr) << c.body << ": " << made.errors.toStdString();
        auto* controller = qobject_cast<application::exports::PdfController*>(made.object.get());
        ASSERT_NE(controller, nullptr);
        auto* extension = qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(controller));
        ASSERT_NE(extension, nullptr) << c.body;
        EXPECT_EQ(exportUI::controllers::AbstractPdfControllerTestAccess::layerSelector(*controller), extension) << c.body << ": one selector, the extension";
        EXPECT_TRUE(made.object->property("completed").isValid()) << c.body;
    }
    expectLayerListReadable(engine, "PlainReportController", "import ReportTest 1.0");
}

// The localization service is typed on the controller, and the export is started through the
// project report's controller: the base lists no invokable of its own for it.
TEST(PdfQmlRegistration, ControllerMembersAsTheScreenUsesThem)
{
    tillora::testing::guiApplication();
    const QMetaObject& base = exportUI::controllers::AbstractPdfController::staticMetaObject;
    const int property = base.indexOfProperty("localizationService");
    ASSERT_GE(property, 0);
    EXPECT_STREQ(base.property(property).typeName(), "LocalizationService*");
    QStringList own;
    for (int i = base.methodOffset(); i < base.methodCount(); ++i)
        own << QString::fromLatin1(base.method(i).name());
    EXPECT_FALSE(own.contains("doExport")) << own.join(' ').toStdString();
    EXPECT_EQ(own.indexOf("showTermsAndExport"), own.size() - 1) << own.join(' ').toStdString();

    const QMetaObject& report = application::exports::PdfController::staticMetaObject;
    QStringList invokables;
    for (int i = report.methodOffset(); i < report.methodCount(); ++i)
        invokables << QString::fromLatin1(report.method(i).name());
    EXPECT_EQ(invokables, QStringList({"doExport", "setIncludeAnnotations", "hasAnnotationsWithColor"}));

    application::exports::PdfController controller;
    LocalizationService service(QCoreApplication::instance());
    EXPECT_TRUE(controller.setProperty("localizationService", QVariant::fromValue(&service)));
    EXPECT_EQ(controller.localizationService(), &service);
}
