#pragma once

#include <QFileInfo>
#include <QString>

namespace shell {

// The folder of compiled QML for this build of the program: one per executable (its size and
// modification time) under cacheRoot + "/qmlcache". Resources of a reproducible build all carry
// one fixed timestamp, so the engine's own check cannot tell an upgraded program's QML from the
// previous build's; a folder per executable keeps an upgrade from running stale compiled units.
QString qmlDiskCacheFolder(const QString& cacheRoot, const QFileInfo& executable);

// Points the QML engine at this build's folder (unless QML_DISK_CACHE_PATH is already set) and
// removes the folders of other builds. Call after the application object exists and before the
// first QML engine.
void useQmlDiskCacheOfThisBuild();

} // namespace shell
