#include "core/FileService.h"

#include "common/Product.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fileService {

bool isFileUrl(const QString& text) { return text.startsWith(QLatin1String("file:")); }

bool isQrcPath(const QString& text) { return text.startsWith(QLatin1String("qrc:")); }

QUrl pathToUrl(const QString& path)
{
    if (isQrcPath(path))
        return QUrl(path, QUrl::TolerantMode);
    return QUrl::fromLocalFile(path);
}

QString urlToPath(const QUrl& url)
{
    const QString text = url.toString();
    if (isQrcPath(text) || !url.isLocalFile())
        return text;
    return url.toLocalFile();
}

QString absoluteFolderPath(const QString& path)
{
    return helpers::withTrailingSlash(QFileInfo(QDir::cleanPath(path)).absoluteFilePath());
}

// An empty path names no folder: refused here, where Qt would only warn "Empty or null file name".
bool makePath(const QString& path) { return !path.isEmpty() && QDir().mkpath(path); }

qint64 fileSize(const QString& path) { return QFileInfo(path).size(); }

// The path library's extension rule: a name that only starts with a dot (".kwf") has none.
QString fileSuffix(const QString& path)
{
    if (path.isEmpty())
        return {};
    return QString::fromStdString(corv::utils::extensionWithoutDot(path.toStdString()));
}

bool isProjectFile(const QString& path)
{
    const QFileInfo info(path);
    const Product* product = Product::instance();
    if (!product || !info.exists() || !info.isFile())
        return false;
    const QString suffix = fileSuffix(path);
    return !suffix.isEmpty() && QLatin1Char('.') + suffix == product->projectFileSuffix();
}

} // namespace fileService

namespace helpers {

QString withTrailingSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace helpers
