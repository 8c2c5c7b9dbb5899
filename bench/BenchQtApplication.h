#pragma once

// The Qt application object of a benchmark program, made once, on first use.

#include <QCoreApplication>
#include <QString>

namespace tillora::bench {

// The program's one QCoreApplication, named after the program.
inline QCoreApplication& coreApplication(const char* programName)
{
    static int argc = 1;
    static QByteArray name(programName);
    static char* argv[] = {name.data(), nullptr};
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    return *application;
}

} // namespace tillora::bench
