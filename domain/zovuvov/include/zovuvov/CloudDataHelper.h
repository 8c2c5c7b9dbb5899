#pragma once

#include "zovuvov/ShareToCloudData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The JSON of the share-to-cloud protocol: request bodies, reply readers, the conversion of the
// project's annotation GeoJSON into the cloud's annotation features and the link to a shared
// project. Stateless apart from log lines.
namespace CloudDataHelper {

using AttachmentPairs = QList<QStringList>;  // [local absolute path, S3 key]

QJsonObject createProjectJson(const QString& name, const QString& coordinateSystem);
// Missing keys give empty texts; "id" is the reply's number as a 32-bit integer in decimal
// ("0" when absent or not a number).
cloud::entities::CloudProjectData cloudProjectDataFromJson(const QJsonObject& reply);
cloud::entities::S3Credentials s3CredentialsFromJson(const QJsonObject& reply);
// Whether a create reply names a project (a positive "id"). A reply without one reads as
// project "0": going on, the share would upload into it and, failing, delete "/projects/0".
bool isUsableCloudProject(const cloud::entities::CloudProjectData& project);
// Whether credentials carry everything an upload needs (keys, token, bucket, region): a partial
// reply stops the share before the first upload instead of failing after the project was made.
bool isUsableCredentials(const cloud::entities::S3Credentials& credentials);
cloud::entities::S3Keys s3KeysFromBasePath(const QString& basePath);
QJsonObject outputsJson(const cloud::entities::S3Keys& keys, bool withOrthomosaic, bool withNdvi, bool withDsm);
QJsonObject annotationsJson(const QJsonArray& features);

// One cloud feature per input feature (an empty object for one that cannot be converted) and one
// path pair per feature with a usable image attachment.
struct ConvertedAnnotations {
    QJsonArray features;
    AttachmentPairs attachments;
};
ConvertedAnnotations convertAnnotations(const QString& projectId, const QJsonObject& geoJson, const QString& bucket,
                                        const QString& region, const QString& basePath);
QJsonObject convertAnnotation(const QString& projectId, const QJsonValue& feature, const QString& bucket,
                              const QString& region, const QString& basePath, AttachmentPairs& attachments);
QJsonObject annotationProperties(const QJsonObject& properties, bool isPolygon);
// The attachment array (empty or one object) and, through localPath, the absolute path of the
// file to upload. Only paths that stay inside the projects data folder are used.
QJsonArray annotationAttachments(const QJsonObject& properties, const QString& bucket, const QString& region,
                                 const QString& basePath, QString& localPath);
QJsonObject cloudAnnotation(const QString& projectId, const QJsonObject& geometry, const QJsonObject& properties,
                            const QJsonArray& attachments);

// <cloud web base>/dataset/<id>/map/; empty for an empty id.
QUrl projectLink(const QString& projectId);

} // namespace CloudDataHelper
