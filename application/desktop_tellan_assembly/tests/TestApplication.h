#pragma once

#include <QCoreApplication>

// The one Qt application object of the in-process tests, made on first use.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "desktop_tellan_assembly_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
