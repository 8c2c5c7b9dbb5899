#include "import/ImportModule.h"

#include "import/ProcessingOptions.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace application::imports {

ImportModule::ImportModule(QObject* parent) : QObject(parent) {}

ImportModule::CommandLineOptions ImportModule::commandLineOptions()
{
    CommandLineOptions options;
    for (auto& [option, handler] : import::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions())
        options.append({option, handler});
    return options;
}

ImportModule::CommandLineOperations ImportModule::commandLineOperations()
{
    return {std::make_shared<data::common::CommandLineOperation>(QString::fromLatin1(kOperationName), &ImportModule::process)};
}

QStringList ImportModule::scanImages(const QString& folder)
{
    static const QStringList patterns = {"*.jpg", "*.jpeg", "*.tif", "*.tiff", "*.dng", "*.png"};
    QDir dir(folder);
    QStringList files;
    for (const QFileInfo& info : dir.entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        files.append(info.absoluteFilePath());
    return files;
}

void ImportModule::process(data::common::CommandLineOperation& operation, QObject* project)
{
    auto* options = import::helpers::CommandLineOptionsHelper::instance();
    const QString given = options->value(QStringLiteral("processing::importFolderPath"));
    if (given.trimmed().isEmpty()) {
        qWarning().noquote() << "ImportModule: processing cannot be run without importFolderPath!";
        operation.fail(QStringLiteral("processing cannot be run without importFolderPath"));
        return;
    }
    if (!project) {
        operation.fail(QStringLiteral("there is no project to import into"));
        return;
    }
    const QString folder = import::helpers::CommandLineOptionsHelper::localFolder(given);
    const QStringList images = folder.isEmpty() || !QFileInfo(folder).isDir() ? QStringList() : scanImages(folder);
    if (images.isEmpty()) {
        qWarning().noquote() << "ImportModule: scan failed!";
        operation.fail(folder.isEmpty() || !QFileInfo(folder).isDir()
                           ? QStringLiteral("scan failed: the import folder is not a local folder: %1").arg(given)
                           : QStringLiteral("scan failed: no images in %1").arg(folder));
        return;
    }
    const QString workflow = options->value(QStringLiteral("processing::workflowType"));
    if (workflow != QLatin1String("fast") && workflow != QLatin1String("accurate")) {
        operation.fail(QStringLiteral("unknown processing::workflowType '%1' (fast or accurate)").arg(workflow));
        return;
    }
    qInfo().noquote() << "ImportModule: found" << images.size() << "images in" << folder;
    qWarning().noquote() << "ImportModule: processing is not part of this build";
    operation.fail(QStringLiteral("processing is not part of this build (%1 images found in %2)").arg(images.size()).arg(folder));
}

} // namespace application::imports
