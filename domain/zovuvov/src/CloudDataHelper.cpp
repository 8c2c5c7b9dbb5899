/*
 * Translates between the cloud service's JSON and the program's own types: projects, S3
 * credentials, outputs and map annotations. The readers are lenient and give empty or zero fields
 * for bad input, so the isUsable checks belong right after them, before a result is used.
 * Annotations go from the GeoJSON list through each feature to its properties and attachment,
 * gathering the files to upload along the way. Nothing here sends a request or keeps state between
 * calls.
 */
#include "zovuvov/CloudDataHelper.h"

#include "cloud/entities/Organization.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "core/ApplicationPaths.h"
#include "core/FileExtensionHelper.h"
#include "core/FileService.h"
#include "style/Annotation.h"
#include "utils/Log.h"

#include <QFileInfo>

namespace CloudDataHelper {

namespace {

const char* kLog = "CloudDataHelper: ";

// A missing key or a value that is not a string gives an empty string, which isUsableCredentials
// relies on.
QString text(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString(); }

bool suffixIn(FileExtensionHelper::Extension extension, const QString& suffix)
{
    for (const QString& candidate : FileExtensionHelper::suffixes(extension))
        if (suffix.compare(candidate, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// The owner is the organization selected at the moment of the call, so a change of selection
// affects later projects alone.
QJsonObject createProjectJson(const QString& name, const QString& coordinateSystem)
{
    return {{"name", name},
            {"project_type", "ag"},
            {"billing_model", "CLOUD_STANDARD"},
            {"coordinate_system", coordinateSystem},
            {"owner_uuid", cloud::entities::Organization::selectedUuid()}};
}

cloud::entities::CloudProjectData cloudProjectDataFromJson(const QJsonObject& reply)
{
    cloud::entities::CloudProjectData project;
    const QJsonValue id = reply.value(QLatin1String("id"));
    const double number = id.isDouble() ? id.toDouble() : 0.0;
    // The range is tested before the cast, since converting an out-of-range double to qint32 is
    // undefined. An id of 42 becomes "42" and 12.7 is cut to "12"; 3000000000, a string or a
    // missing id becomes "0", which isUsableCloudProject refuses.
    const bool fits = number >= -2147483648.0 && number <= 2147483647.0;
    project.id = QString::number(fits ? static_cast<qint32>(number) : 0);
    project.name = text(reply, "name");
    project.coordinateSystem = text(reply, "coordinate_system");
    project.displayDetailedStatus = text(reply, "display_detailed_status");
    project.createDate = QDateTime::fromString(text(reply, "create_date"), Qt::ISODateWithMs);
    project.s3BasePath = text(reply, "s3_base_path");
    return project;
}

bool isUsableCloudProject(const cloud::entities::CloudProjectData& project)
{
    bool ok = false;
    return project.id.toLongLong(&ok) > 0 && ok;
}

cloud::entities::S3Credentials s3CredentialsFromJson(const QJsonObject& reply)
{
    cloud::entities::S3Credentials credentials;
    credentials.accessKey = text(reply, "access_key");
    credentials.secretKey = text(reply, "secret_key");
    credentials.sessionToken = text(reply, "session_token");
    credentials.bucket = text(reply, "bucket");
    credentials.region = text(reply, "region");
    credentials.endpointOverride = text(reply, "endpoint_override");
    credentials.isBucketAccelerated = reply.value(QLatin1String("is_bucket_accelerated")).toBool(false);
    return credentials;
}

// The endpoint override and acceleration flag may be absent, as the uploader can choose an
// endpoint without an override. The session token is required, so a key pair alone does not pass.
bool isUsableCredentials(const cloud::entities::S3Credentials& c)
{
    return !c.accessKey.isEmpty() && !c.secretKey.isEmpty() && !c.sessionToken.isEmpty() && !c.bucket.isEmpty() &&
           !c.region.isEmpty();
}

// The initializer is positional, so DSM, NDVI, orthomosaic must match the member order of S3Keys.
// Base path "p" gives "p/DSM.tif".
cloud::entities::S3Keys s3KeysFromBasePath(const QString& basePath)
{
    return {basePath + QStringLiteral("/DSM.tif"), basePath + QStringLiteral("/NDVI.tif"),
            basePath + QStringLiteral("/Orthomosaic.tif")};
}

// The flags come in the order orthomosaic, NDVI, DSM and share one type, so swapped arguments
// would still compile. With none set, "outputs" is still present as an empty array.
QJsonObject outputsJson(const cloud::entities::S3Keys& keys, bool withOrthomosaic, bool withNdvi, bool withDsm)
{
    QJsonArray outputs;
    if (withOrthomosaic)
        outputs.append(QJsonObject{{"output", keys.orthomosaic}, {"output_type", "ortho"}});
    if (withDsm)
        outputs.append(QJsonObject{{"output", keys.dsm}, {"output_type", "dsm"}});
    if (withNdvi)
        outputs.append(QJsonObject{{"output", keys.ndvi}, {"output_type", "ndvi"}});
    return {{"outputs", outputs}};
}

QJsonObject annotationsJson(const QJsonArray& features) { return {{"annotations", features}}; }

// Features keep the count and order of the input, because one that cannot be converted leaves an
// empty object in its place. Attachments grow just for features with a usable file: three
// features, one malformed and one with an image, give three entries and one pair. A missing
// "features" array gives two empty lists.
ConvertedAnnotations convertAnnotations(const QString& projectId, const QJsonObject& geoJson, const QString& bucket,
                                        const QString& region, const QString& basePath)
{
    ConvertedAnnotations converted;
    for (const QJsonValue& feature : geoJson.value(QLatin1String("features")).toArray())
        converted.features.append(
            convertAnnotation(projectId, feature, bucket, region, basePath, converted.attachments));
    return converted;
}

QJsonObject convertAnnotation(const QString& projectId, const QJsonValue& feature, const QString& bucket,
                              const QString& region, const QString& basePath, AttachmentPairs& attachments)
{
    const QJsonObject object = feature.toObject();
    if (!feature.isObject() || !object.contains(QLatin1String("geometry")) ||
        !object.contains(QLatin1String("properties"))) {
        CORV_LOG(1) << kLog
                    << "Cannot convert annotation GeoJson object for S2C uploading! Skipping current annotation converting.";
        return {};
    }
    const QJsonObject geometry = object.value(QLatin1String("geometry")).toObject();
    const QJsonObject input = object.value(QLatin1String("properties")).toObject();
    const bool isPolygon = geometry.value(QLatin1String("type")).toString() == QLatin1String("Polygon");
    const QJsonObject properties = annotationProperties(input, isPolygon);
    QString localPath;
    const QJsonArray files = annotationAttachments(input, bucket, region, basePath, localPath);
    // The pair is local path first, object key second, the order in which
    // ShareToCloudAPI::uploadFile reads it.
    if (!localPath.isEmpty() && !files.isEmpty())
        attachments.append(
            {localPath,
             files.first().toObject().value(QLatin1String("source")).toObject().value(QLatin1String("s3_key")).toString()});
    return cloudAnnotation(projectId, geometry, properties, files);
}

QJsonObject annotationProperties(const QJsonObject& properties, bool isPolygon)
{
    QString color = properties.contains(QLatin1String("color"))
                        ? properties.value(QLatin1String("color")).toString().toUpper()
                        : style::defaultAnnotationColor().name(QColor::HexRgb);
    // Adds an opaque alpha when there is none: "#1A2B3C" has 7 characters and becomes "#1A2B3CFF",
    // while "#1A2B3C80" has 9 and keeps its own.
    if (color.size() < 8)
        color += QStringLiteral("FF");
    QJsonObject out{{"name", properties.value(QLatin1String("name")).toString()},
                    {"description", properties.value(QLatin1String("description")).toString()},
                    {"color", color}};
    if (isPolygon)
        out.insert(QStringLiteral("color_fill"), color);
    return out;
}

// Describes at most one attachment: the first path is used and further ones are ignored. Any
// missing or refused input returns an empty array with localPath empty, and the annotation is then
// still uploaded, just without an attachment. The file is checked for existence but not opened.
QJsonArray annotationAttachments(const QJsonObject& properties, const QString& bucket, const QString& region,
                                 const QString& basePath, QString& localPath)
{
    localPath.clear();
    if (!properties.contains(QLatin1String("attachmentPath")))
        return {};
    const QJsonArray paths = properties.value(QLatin1String("attachmentPath")).toArray();
    if (paths.isEmpty()) {
        CORV_LOG(4) << kLog << "Could not find any attachment path. Skipping attachment step.";
        return {};
    }
    if (bucket.isEmpty() || region.isEmpty() || basePath.isEmpty()) {
        CORV_LOG(1) << kLog
                    << "At least one of S3 infomation(S3 bucket/region/base path) is empty. Cannot continue to add attachment.";
        return {};
    }
    CORV_LOG(4) << kLog << "Found at least one attachment for this annotation. Start adding attachment info...";
    const QString relative = paths.first().toString();
    const QString root = ApplicationPaths::projectsDataPath();
    // The path comes from the annotation file: nothing outside the projects data folder leaves
    // the machine.
    if (!fileService::isSafeRelativePath(root, relative)) {
        CORV_LOG(1) << kLog << "attachment path '" << relative.toStdString()
                    << "' leaves the projects data folder. Cannot continue to add attachment.";
        return {};
    }
    // The two strings are joined as they are, so the separator has to come from one of them.
    const QFileInfo file(root + relative);
    if (!file.exists() || !file.isFile()) {
        CORV_LOG(1) << kLog << "file '" << file.absoluteFilePath().toStdString()
                    << "' is invalid. Cannot continue to add attachment.";
        return {};
    }
    const QString suffix = file.completeSuffix();
    QString mime;
    QString key;
    if (suffixIn(FileExtensionHelper::Extension::TIF, suffix)) {
        // A TIF is announced as a PNG: with base path "b", "maps/plan.tif" gets the key
        // "b/plan.png", losing its subfolder, while localPath still names the TIF. PNG and JPG
        // files keep their relative path in the key.
        mime = QStringLiteral("image/png");
        key = basePath + QLatin1Char('/') + file.baseName() + QStringLiteral(".png");
    } else if (suffixIn(FileExtensionHelper::Extension::PNG, suffix)) {
        mime = QStringLiteral("image/png");
        key = basePath + QLatin1Char('/') + relative;
    } else if (suffixIn(FileExtensionHelper::Extension::JPG, suffix)) {
        mime = QStringLiteral("image/jpeg");
        key = basePath + QLatin1Char('/') + relative;
    } else {
        CORV_LOG(1) << kLog << "Cannot get valid suffix for attachment uploading. Skipping uploading attachment.";
        return {};
    }
    // Set at the very end, so a non-empty localPath means that the returned array holds an
    // attachment.
    localPath = file.absoluteFilePath();
    return {QJsonObject{{"display_type", "image"},
                        {"mime_type", mime},
                        {"source", QJsonObject{{"s3_key", key}, {"s3_bucket", bucket}, {"s3_region", region}}}}};
}

QJsonObject cloudAnnotation(const QString& projectId, const QJsonObject& geometry, const QJsonObject& properties,
                            const QJsonArray& attachments)
{
    QJsonObject feature{{"entity_id", projectId},
                        {"entity_type", "Project"},
                        {"geometry", geometry},
                        {"properties", properties}};
    // The key is left out entirely, not sent as an empty array, when there is no attachment.
    if (!attachments.isEmpty())
        feature.insert(QStringLiteral("attachments"), attachments);
    return feature;
}

QUrl projectLink(const QString& projectId)
{
    if (projectId.isEmpty()) {
        CORV_LOG(2) << kLog << "Could not get cloud project id. Could not generate a link.";
        return {};
    }
    return QUrl(cloud::helpers::cloudBaseUrl() + QStringLiteral("/dataset/") + projectId + QStringLiteral("/map/"), QUrl::TolerantMode);
}

} // namespace CloudDataHelper

namespace cloud::entities {

// The keys are derived from s3BasePath and stored, so this has to run again whenever the project's
// base path changes.
void ShareToCloudData::updateKeys() { keys = CloudDataHelper::s3KeysFromBasePath(cloudProject.s3BasePath); }

} // namespace cloud::entities
