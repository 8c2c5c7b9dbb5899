// Parses the login options, scrubs the password from its own arguments, reports ready and waits
// so that a test can read its command line from /proc.
#include "login/CommandLineOptionsHelper.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    auto options = login::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions();
    for (const auto& option : options)
        parser.addOption(option.first);
    parser.parse(arguments);
    for (const auto& [option, handler] : options)
        handler(parser.values(option));
    login::helpers::CommandLineOptionsHelper::scrubPasswordArgument(argc, argv);
    std::printf("%s|%s\n", qPrintable(login::helpers::CommandLineOptionsHelper::instance()->username()),
                login::helpers::CommandLineOptionsHelper::instance()->password().isEmpty() ? "" : "set");
    std::fflush(stdout);
    sleep(5);
    return 0;
}
