/*
 * Lists third-party licences from a folder of paired files: an XML description with name and
 * website, and a text file with the licence itself. Loading fills the entries, which the model
 * then serves read-only by role. A pair that cannot be read is logged and skipped, so one bad file
 * does not stop the rest.
 */
#include "kwproject/models/ThirdPartyLicenseModel.h"

#include "utils/Log.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

ThirdPartyLicenseModel::ThirdPartyLicenseModel(QObject* parent) : QAbstractListModel(parent) {}

void ThirdPartyLicenseModel::loadLicenses()
{
    loadLicensesFrom(QStringLiteral(":/license_3rdparty"));
}

// Entries are appended to those already loaded, so calling this twice for one folder lists its
// licences twice.
void ThirdPartyLicenseModel::loadLicensesFrom(const QString& folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.xml")});
    for (const QString& fileName : files) {
        const QString path = folder + QLatin1Char('/') + fileName;
        QFile description(path);
        QDomDocument document;
        // The file must be open before the parser reads it, which the short-circuit guarantees.
        if (!description.open(QIODevice::ReadOnly | QIODevice::Text) || !document.setContent(&description)) {
            CORV_LOG(corv::log::Error) << "Cannot read license xml file: " << path.toStdString();
            continue;
        }
        const QDomNodeList licenses = document.elementsByTagName(QStringLiteral("license"));
        if (licenses.isEmpty()) {
            CORV_LOG(corv::log::Error) << "Incorrect xml licese file format" << path.toStdString();
            continue;
        }
        // The text file shares the description's base name, cut at the first dot: "foo.xml" leads
        // to "foo.txt", and so does "foo.bar.xml".
        QFile text(QStringLiteral("%1/%2.txt").arg(folder, QFileInfo(fileName).baseName()));
        if (!text.open(QIODevice::ReadOnly | QIODevice::Text)) {
            CORV_LOG(corv::log::Error) << "Cannot read license content file: " << text.fileName().toStdString();
            continue;
        }
        // Only the first license element of a file is used. A missing name or website child gives
        // an empty string, not an error.
        const QDomElement license = licenses.at(0).toElement();
        entries.push_back({license.firstChildElement(QStringLiteral("name")).text().trimmed(),
                           QString::fromUtf8(text.readAll()),
                           license.firstChildElement(QStringLiteral("website")).text().trimmed()});
    }
}

int ThirdPartyLicenseModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(entries.size());
}

QVariant ThirdPartyLicenseModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(entries.size()))
        return {};
    const Entry& entry = entries[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Name:
        return entry.name;
    case WebsiteUrl:
        return entry.website;
    case License:
        return entry.license;
    default:
        return {};
    }
}

QHash<int, QByteArray> ThirdPartyLicenseModel::roleNames() const
{
    return {{Name, "name"}, {WebsiteUrl, "websiteUrl"}, {License, "license"}};
}
