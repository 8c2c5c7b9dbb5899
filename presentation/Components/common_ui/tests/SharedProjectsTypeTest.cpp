// The list of projects shared to the cloud as QML sees it: declared in the module without a
// creatable name, held and read through its roles.
#include "zovuvov/SharedProjectModel.h"

#include "testing/QmlTestSupport.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(SharedProjectsType, DeclaredAnonymouslyAndReadByQml)
{
    tillora::testing::guiApplication();
    QFile types(QStringLiteral(COMMON_UI_QMLTYPES));
    ASSERT_TRUE(types.open(QIODevice::ReadOnly)) << COMMON_UI_QMLTYPES;
    const QString text = QString::fromUtf8(types.readAll());
    const QRegularExpression component(
        QStringLiteral("Component \\{[^{}]*name: \"cloud::models::SharedProjectModel\"[^{}]*\\}"));
    const QRegularExpressionMatch match = component.match(text);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_FALSE(match.captured().contains(QLatin1String("exports")));
    EXPECT_TRUE(match.captured().contains(QLatin1String("accessSemantics: \"reference\""))) << match.captured().toStdString();

    cloud::models::SharedProjectModel model;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("sharedProjects", &model);
    QString errors;
    auto view = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI
        QtObject {
            property int rows: sharedProjects.rowCount()
        })", &errors);
    ASSERT_TRUE(view) << errors.toStdString();
    EXPECT_EQ(view->property("rows").toInt(), 0);

    // No name to create it by.
    auto created = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI
        SharedProjectModel {})", &errors);
    EXPECT_FALSE(created);
}
