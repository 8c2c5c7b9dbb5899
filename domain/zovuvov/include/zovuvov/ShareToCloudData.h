#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace cloud::entities {

// A project on the cloud, as the create request answers it.
struct CloudProjectData {
    QString id;  // decimal text of the cloud's project number
    QString name;
    QString coordinateSystem;
    QString displayDetailedStatus;
    QDateTime createDate;
    QString s3BasePath;
};

// Temporary credentials for the cloud project's bucket.
struct S3Credentials {
    QString accessKey;
    QString secretKey;
    QString sessionToken;
    QString bucket;
    QString region;
    QString endpointOverride;
    bool isBucketAccelerated = false;
};

// Object keys of the shared outputs in the bucket.
struct S3Keys {
    QString dsm;
    QString ndvi;
    QString orthomosaic;
};

// Everything one share carries; the share workflow fills it step by step.
struct ShareToCloudData {
    QString projectName;
    QString coordinateSystem;
    QDateTime startTime;
    QString orthomosaicPath;
    QString ndviPath;
    QString dsmPath;
    QJsonObject annotations;
    CloudProjectData cloudProject;
    S3Credentials credentials;
    S3Keys keys;

    void reset() { *this = ShareToCloudData(); }
    void setCloudProject(const CloudProjectData& project) { cloudProject = project; }
    void setCredentials(const S3Credentials& value) { credentials = value; }
    // The keys below the cloud project's S3 base path.
    void updateKeys();
    bool hasOrthomosaic() const { return !orthomosaicPath.isEmpty(); }
    bool hasNdvi() const { return !ndviPath.isEmpty(); }
    bool hasDsm() const { return !dsmPath.isEmpty(); }
    void setOrthomosaicPath(const QString& path) { orthomosaicPath = path; }
    void setNdviPath(const QString& path) { ndviPath = path; }
    void setDsmPath(const QString& path) { dsmPath = path; }
    void setAnnotations(const QJsonObject& value) { annotations = value; }
};

} // namespace cloud::entities
