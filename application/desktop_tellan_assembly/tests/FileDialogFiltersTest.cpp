// The file dialogs' name filters take the upper-case patterns too: cameras write ".JPG".
#include "TestApplication.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList anyCase(const QStringList& filters)
{
    ensureApplication();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport \"qrc:/TellanHelpers.js\" as Helpers\n"
                      "QtObject { property var given: []; function run() { return Helpers.anyCaseNameFilters(given) } }",
                      QUrl("qrc:/filters.qml"));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    if (!object)
        return {};
    object->setProperty("given", filters);
    QVariant result;
    QMetaObject::invokeMethod(object.get(), "run", Q_RETURN_ARG(QVariant, result));
    return result.toStringList();
}

} // namespace

TEST(FileDialogFilters, EachFilterAlsoTakesItsUpperCasePatterns)
{
    struct Case {
        QStringList given;
        QStringList expected;
    };
    const Case cases[] = {
        {{"JPEG images (*.jpg *.jpeg)"}, {"JPEG images (*.jpg *.jpeg *.JPG *.JPEG)"}},
        {{" (*.tif *.tiff *.jpg *.jpeg)"}, {" (*.tif *.tiff *.jpg *.jpeg *.TIF *.TIFF *.JPG *.JPEG)"}},
        {{"TIFF images (*.tif *.tiff)", "KWZ (*.kwz)"}, {"TIFF images (*.tif *.tiff *.TIF *.TIFF)", "KWZ (*.kwz *.KWZ)"}},
        // Patterns already given in both cases, and filters without patterns, stay as they are.
        {{"Both (*.jpg *.JPG)"}, {"Both (*.jpg *.JPG)"}},
        {{"All files"}, {"All files"}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(anyCase(c.given), c.expected) << c.given.join('|').toStdString();
}
