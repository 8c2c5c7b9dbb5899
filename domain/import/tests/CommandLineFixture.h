#pragma once

// Parses arguments with the import module's options and runs their handlers, as the shell does.
#include "import/ImportModule.h"
#include "import/ProcessingOptions.h"

#include <QCommandLineParser>
#include <QStringList>

#include <gtest/gtest.h>

namespace import::helpers {
// The option record back at its initial values before each parse.
struct CommandLineOptionsTestAccess {
    static void reset() { CommandLineOptionsHelper::instance()->reset(); }
};
} // namespace import::helpers

inline void applyCommandLine(application::imports::ImportModule& module, QStringList arguments)
{
    import::helpers::CommandLineOptionsTestAccess::reset();
    QCommandLineParser parser;
    const auto options = module.commandLineOptions();
    for (const auto& [option, handler] : options)
        parser.addOption(option);
    for (const auto& operation : module.commandLineOperations())
        parser.addOption(operation->option());
    arguments.prepend("Tillora");
    ASSERT_TRUE(parser.parse(arguments)) << parser.errorText().toStdString();
    for (const auto& [option, handler] : options)
        if (parser.isSet(option))
            handler(parser.values(option));
}
