#include "plant_counting/PlantCountingModule.h"
#include "plant_counting/helpers/CommandLineOptionsHelper.h"

#include "didar_adar/DiruvoVodaModule.h"
#include "didar_adar/helpers/CommandLineOptionsHelper.h"
#include "core/ApplicationSettings.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

namespace plant_counting::helpers {
// The model path the run's options left in the helper.
struct CommandLineOptionsHelperProbe {
    static QString modelPath() { return CommandLineOptionsHelper::instance()->modelPath(); }
    static void setModelPath(const QString& path) { CommandLineOptionsHelper::instance()->setModelPath(path); }
};
} // namespace plant_counting::helpers

// The two modules share the option "onnxmodel" / "o": the parser keeps the first, and both
// handlers receive its value (the shell calls every handler whose option names are set).
TEST(PlantCountingModule, SharedModelOptionReachesBothDomains)
{
    for (const char* name : {"--onnxmodel", "-o"}) {
        plant_counting::helpers::CommandLineOptionsHelperProbe::setModelPath({});
        didar_adar::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions().first().second({QString()});
        QCommandLineParser parser;
        auto options = didar_adar::DiruvoVodaModule().commandLineOptions();
        options += plant_counting::PlantCountingModule().commandLineOptions();
        int refused = 0;
        for (const auto& [option, handler] : options)
            refused += parser.addOption(option) ? 0 : 1;
        EXPECT_EQ(refused, 1);  // the plant-counting "onnxmodel" repeats the magic tool's
        ASSERT_TRUE(parser.parse({"Tillora", name, "/models/count.onnx"})) << parser.errorText().toStdString();
        for (const auto& [option, handler] : options)
            if (parser.isSet(option.names().first()))
                handler(parser.values(option.names().first()));
        EXPECT_EQ(plant_counting::helpers::CommandLineOptionsHelperProbe::modelPath(), "/models/count.onnx") << name;
        EXPECT_EQ(didar_adar::helpers::CommandLineOptionsHelper::instance()->onnxModelPath(), "/models/count.onnx") << name;
    }
}

TEST(PlantCountingModule, SwitchIsForThisRunOnly)
{
    ApplicationSettings::instance()->plantCountingEnabled = false;
    const auto options = plant_counting::PlantCountingModule().commandLineOptions();
    ASSERT_EQ(options.first().first.names(), QStringList{"p"});
    options.first().second({});
    EXPECT_TRUE(ApplicationSettings::instance()->plantCountingEnabled);
    ApplicationSettings::instance()->plantCountingEnabled = false;
}

// A start with "-p" and "-o x": the switch and the shared model option both reach their handlers.
TEST(PlantCountingModule, SwitchAndModelTogether)
{
    ApplicationSettings::instance()->plantCountingEnabled = false;
    plant_counting::helpers::CommandLineOptionsHelperProbe::setModelPath({});
    QCommandLineParser parser;
    auto options = didar_adar::DiruvoVodaModule().commandLineOptions();
    options += plant_counting::PlantCountingModule().commandLineOptions();
    for (const auto& [option, handler] : options)
        parser.addOption(option);
    ASSERT_TRUE(parser.parse({"Tillora", "-p", "-o", "x"})) << parser.errorText().toStdString();
    for (const auto& [option, handler] : options)
        if (parser.isSet(option.names().first()))
            handler(parser.values(option.names().first()));
    EXPECT_TRUE(ApplicationSettings::instance()->plantCountingEnabled);
    EXPECT_EQ(plant_counting::helpers::CommandLineOptionsHelperProbe::modelPath(), "x");
    ApplicationSettings::instance()->plantCountingEnabled = false;
}

// The module's options are the helper's: the switch, then the model path, both left out of the
// help; a model given twice keeps the first.
TEST(PlantCountingModule, OptionsComeFromTheHelperAndTheFirstModelIsKept)
{
    plant_counting::helpers::CommandLineOptionsHelperProbe::setModelPath({});
    const auto options = plant_counting::PlantCountingModule().commandLineOptions();
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options.at(0).first.names(), QStringList{"p"});
    EXPECT_EQ(options.at(1).first.names(), QStringList({"onnxmodel", "o"}));
    EXPECT_EQ(options.at(1).first.valueName(), "onnxmodel");
    for (const auto& entry : options)
        EXPECT_TRUE(entry.first.flags() & QCommandLineOption::HiddenFromHelp);

    QCommandLineParser parser;
    for (const auto& [option, handler] : options)
        parser.addOption(option);
    ASSERT_TRUE(parser.parse({"Tillora", "--onnxmodel", "/models/first.onnx", "-o", "/models/second.onnx"}));
    options.at(1).second(parser.values("onnxmodel"));
    EXPECT_EQ(plant_counting::helpers::CommandLineOptionsHelperProbe::modelPath(), "/models/first.onnx");
    options.at(1).second({});
    EXPECT_EQ(plant_counting::helpers::CommandLineOptionsHelperProbe::modelPath(), "/models/first.onnx");
    plant_counting::helpers::CommandLineOptionsHelperProbe::setModelPath({});
}
