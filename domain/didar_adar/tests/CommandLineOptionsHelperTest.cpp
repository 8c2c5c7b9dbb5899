#include "didar_adar/DiruvoVodaModule.h"
#include "didar_adar/helpers/CommandLineOptionsHelper.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

using didar_adar::helpers::CommandLineOptionsHelper;

namespace {

// The model option as the command line gives it.
void giveModelOption(const QString& path)
{
    didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({path});
}

} // namespace

// The helper offers exactly the hidden model option, and the module offers the helper's options.
TEST(MagicToolCommandLine, HelperOffersTheHiddenModelOption)
{
    const auto options = CommandLineOptionsHelper::instance()->getCommandLineOptions();
    ASSERT_EQ(options.size(), 1);
    const QCommandLineOption& model = options.first().first;
    EXPECT_EQ(model.names(), QStringList({"onnxmodel", "o"}));
    EXPECT_EQ(model.valueName(), "onnxmodel");
    EXPECT_EQ(model.description(), "Use onnx model from command line for didar adar");
    EXPECT_TRUE(model.flags().testFlag(QCommandLineOption::HiddenFromHelp));

    QStringList names;
    for (const auto& [option, handler] : didar_adar::DiruvoVodaModule().commandLineOptions())
        names << option.names().first();
    EXPECT_EQ(names, QStringList({"onnxmodel"}));
}

// Long and short names give the first value as the path that the magic tool's model manager reads;
// a handler call without values keeps the path that was given.
TEST(MagicToolCommandLine, FirstValueBecomesTheModelPathAndNoValueKeepsIt)
{
    struct Case {
        QStringList arguments;
        QString path;
    };
    const Case cases[] = {
        {{"Tillora", "--onnxmodel", "/models/magic.onnx"}, "/models/magic.onnx"},
        {{"Tillora", "-o", "/models/a.onnx", "-o", "/models/b.onnx"}, "/models/a.onnx"},
        {{"Tillora"}, QString()},
    };
    for (const Case& c : cases) {
        didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({QString()});
        const auto options = didar_adar::DiruvoVodaModule().commandLineOptions();
        QCommandLineParser parser;
        for (const auto& [option, handler] : options)
            parser.addOption(option);
        ASSERT_TRUE(parser.parse(c.arguments)) << parser.errorText().toStdString();
        for (const auto& [option, handler] : options)
            if (option.names().first() == "onnxmodel" && parser.isSet("onnxmodel"))
                handler(parser.values("onnxmodel"));
        EXPECT_EQ(CommandLineOptionsHelper::instance()->onnxModelPath(), c.path) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(didar_adar::helpers::CommandLineOptionsHelper::instance()->onnxModelPath(), c.path);
    }

    giveModelOption("/models/kept.onnx");
    didar_adar::DiruvoVodaModule().commandLineOptions().first().second({});
    EXPECT_EQ(didar_adar::helpers::CommandLineOptionsHelper::instance()->onnxModelPath(), "/models/kept.onnx");
    didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({QString()});
}
