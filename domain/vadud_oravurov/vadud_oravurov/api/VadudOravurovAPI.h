#pragma once

#include "cloud/GenericStatus.h"
#include "common/storage/VadudOravurov.h"

#include <QObject>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>

namespace cloud::entities {
class CloudChannel;
}
namespace cloud::interfaces {
class AuthenticationProviderInterface;
}

namespace vadud_oravurov::api {

// The client of the field-report service: supported crops, supported report languages and
// report generation. The service's origin is the setting "Deployment"/"FieldReportHost" (https,
// or http on a loopback address; empty by default); without it, or without an API key, nothing
// is sent and the callback gets OTHER_ERROR at once, with the reason logged.
class VadudOravurovAPI : public QObject {
    Q_OBJECT
public:
    using ListCallback = std::function<void(cloud::GenericStatus, QStringList)>;
    using ReportCallback = std::function<void(cloud::GenericStatus, std::shared_ptr<data::storage::VadudOravurov>)>;

    explicit VadudOravurovAPI(cloud::interfaces::AuthenticationProviderInterface* provider, QObject* parent = nullptr);
    ~VadudOravurovAPI() override;

    void getSupportedCrops(QObject* context, ListCallback callback);
    void getSupportedLocales(QObject* context, ListCallback callback);
    void getReport(QObject* context, const QUuid& layerId, const data::storage::RequestData& request,
                   ReportCallback callback);


private:
    // Tests check the address built from the settings.
    friend struct VadudOravurovAPIProbe;

    static constexpr int kTransferTimeoutMs = 180000;
    // "<origin>/api/v1/private/", or empty when no usable origin is configured.
    static QString baseUrl();

    // Whether an origin and an API key are configured. The origin and the key are settings of the
    // installation, empty in a fresh one: rather than send a request to no host, or one the
    // service must refuse, the call fails at once, and the one line says which setting is missing
    // (the callers' own line only says that the call failed).
    static bool isConfigured();
    // The body sent for a report: the record's keys and an empty "additionalProp1".
    static QJsonObject reportBody(const data::storage::RequestData& request);
    // A GET of path whose reply lists strings under member.
    void getList(const QString& path, const QString& member, QObject* context, ListCallback callback);

    cloud::interfaces::AuthenticationProviderInterface* m_provider;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
};

} // namespace vadud_oravurov::api
