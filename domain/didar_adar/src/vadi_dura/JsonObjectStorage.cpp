#include "didar_adar/vadi_dura/JsonObjectStorage.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

QString idText(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

} // namespace

QString JsonObjectStorage::objectFilePath(const QUuid& id, const QString& extension)
{
    return ApplicationPaths::tempStoragePath() + QStringLiteral("%1.%2").arg(idText(id), extension);
}

bool JsonObjectStorage::save() const
{
    const QByteArray bytes = QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
    const bool written = fileService::writeFileAtomically(objectFilePath(objectId(), fileExtension()), bytes);
    if (!written)
        CORV_LOG(corv::log::Warning) << "JsonObjectStorage: Object " << objectId().toString().toStdString() << " cannot be saved";
    return written;
}

bool JsonObjectStorage::load(const QUuid& id)
{
    const std::string braced = id.toString().toStdString();
    QFile file(objectFilePath(id, fileExtension()));
    if (!file.open(QIODevice::ReadOnly)) {
        CORV_LOG(corv::log::Warning) << "JsonObjectStorage: Object " << braced << " cannot be opened";
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        CORV_LOG(corv::log::Warning) << "JsonObjectStorage: Object " << braced << " cannot be parsed";
        return false;
    }
    fromJson(document.object());
    if (objectId() != id) {
        CORV_LOG(corv::log::Warning) << "JsonObjectStorage: Object " << braced << " has a mismatching id";
        return false;
    }
    if (!validate()) {
        CORV_LOG(corv::log::Warning) << "JsonObjectStorage: Object " << braced << " names files it may not use";
        return false;
    }
    return true;
}

void JsonObjectStorage::removeFile(const QUuid& id, const QString& extension)
{
    QFile::remove(objectFilePath(id, extension));
}

QList<QUuid> JsonObjectStorage::candidateIds(const QString& extension)
{
    QList<QUuid> ids;
    const QDir folder(ApplicationPaths::tempStoragePath());
    for (const QString& name : folder.entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Unsorted)) {
        const QString base = name.section(QLatin1Char('.'), 0, 0);
        if (base.contains(QLatin1Char('_')))
            continue;
        const QUuid id = QUuid::fromString(base);
        if (!id.isNull())
            ids.append(id);
    }
    return ids;
}
