#pragma once

#include <QUrl>

#include <functional>

namespace fileService {

// The desktop hand-over (QDesktopServices::openUrl by default); tests replace it so that nothing
// is launched. An empty function restores the default.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

} // namespace fileService
