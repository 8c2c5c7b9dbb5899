#pragma once

// The private settings folder of a benchmark program, made once, on first use.

#include "testing/TempDir.h"

#include <QSettings>
#include <QString>

namespace tillora::bench {

// A temporary folder that holds the program's user settings, so a run reads and writes no one's
// real settings.
inline tillora::testing::TempDir& settingsScratch()
{
    static tillora::testing::TempDir dir;
    static const bool configured = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        return true;
    }();
    (void)configured;
    return dir;
}

} // namespace tillora::bench
