/*
 * Fetches the places an upload can go to: account, organizations, partnerships, clients, farms,
 * fields and boundary names. The listings go through one paged GET loop that gathers raw JSON
 * items until no next page is named, then filters and converts them into records. Account name and
 * permissions are single requests without paging. Errors reach the caller as a status with an
 * empty result, and work is asynchronous, so the callbacks run when the reply is delivered.
 */
#include "myjohndeere/api/UploadTargetAPI.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/helpers/RequestHelper.h"
#include "myjohndeere/helpers/Endpoints.h"
#include "myjohndeere/helpers/JsonParser.h"
#include "RecordReaders.h"
#include "utils/Log.h"

#include <QPointer>

namespace myjohndeere::api {

using cloud::GenericStatus;
using cloud::entities::CloudRequest;
namespace jsonParser = helpers::jsonParser;
namespace urls = helpers::urlGenerator;
using recordReaders::readClient;
using recordReaders::readFarm;
using recordReaders::readField;
using recordReaders::readOrganization;
using recordReaders::readPartnership;

namespace {

const char* kLog = "UploadTargetAPI: ";
// A listing ends with OTHER_ERROR rather than read more pages than this.
constexpr int kMaxPages = 1000;

// The records of one listing: elements passing the type test, read in reply order.
template <class T>
QList<T> records(const QJsonArray& items, bool (*test)(const QJsonObject&), T (*read)(const QJsonObject&))
{
    // An element that isn't a JSON object becomes an empty object and is left to the type test.
    // Rejected elements are dropped silently, so the list can be shorter than the reply.
    QList<T> list;
    for (const QJsonValue& item : items) {
        const QJsonObject object = item.toObject();
        if (test(object))
            list.append(read(object));
    }
    return list;
}

// Adapts a typed callback to the raw array that getItems delivers. The test and the reader are
// plain function pointers, so a lambda with captures can't be passed for either.
template <class T>
std::function<void(GenericStatus, QJsonArray)> listing(std::function<void(GenericStatus, QList<T>)> callback,
                                                       bool (*test)(const QJsonObject&),
                                                       T (*read)(const QJsonObject&))
{
    return [callback = std::move(callback), test, read](GenericStatus status, const QJsonArray& items) {
        // An empty listing keeps its SUCCESS status, so callers must tell "nothing there" from a
        // failure by the status, not by the empty list.
        if (status != GenericStatus::SUCCESS || items.isEmpty()) {
            callback(status, {});
            return;
        }
        callback(GenericStatus::SUCCESS, records<T>(items, test, read));
    };
}

} // namespace

UploadTargetAPI::UploadTargetAPI(cloud::interfaces::AuthenticationProviderInterface* provider)
    : m_provider(provider), m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, true, false))
{
}

UploadTargetAPI::~UploadTargetAPI() = default;

// Reads one page and calls itself for the next, carrying along the items gathered so far and the
// URLs already requested. The callback gets either the full listing or an empty array with an
// error status.
void UploadTargetAPI::getItems(QObject* context, const QJsonArray& items, const QString& url, ItemsCallback callback,
                               QSet<QString> requested)
{
    // Must come before the lambda below copies the set; otherwise a page that names itself as its
    // successor would not be recognised.
    requested.insert(url);
    auto reply = [self = QPointer<UploadTargetAPI>(this), context, items, callback, requested](const CloudRequest&, GenericStatus status,
                                                             const QByteArray& body) {
        // A failure on a later page discards the earlier ones too: if page 3 fails, the items of
        // pages 1 and 2 are not delivered.
        if (status != GenericStatus::SUCCESS) {
            callback(status, {});
            return;
        }
        const auto parsed = cloud::helpers::RequestHelper::parseJsonReply(kLog, body);
        if (parsed.error != QJsonParseError::NoError) {
            callback(GenericStatus::JSON_ERROR, {});
            return;
        }
        // The captured items are constant inside the lambda, so the page is appended to a copy.
        // Page order and the order within a page are kept.
        QJsonArray gathered = items;
        for (const QJsonValue& value : jsonParser::values(parsed.value))
            gathered.append(value);
        const QString next = jsonParser::nextPageUri(parsed.value);
        // The end is tested before the API object is looked at, so a listing whose last page has
        // arrived is still delivered when that object is already gone.
        if (next.isEmpty()) {
            CORV_LOG(corv::log::Debug) << kLog << "Listing items finished.";
            callback(GenericStatus::SUCCESS, gathered);
            return;
        }
        // A page that links back to a page already read, or a listing without end, would loop
        // for ever.
        if (requested.contains(next) || requested.size() >= kMaxPages) {
            // The set already counts the page just read, so a listing of exactly 1000 pages
            // succeeds, and the error comes when page 1000 names yet another one.
            callback(GenericStatus::OTHER_ERROR, {});
            return;
        }
        CORV_LOG(corv::log::Debug) << kLog << "Listing items has next page, continuing...";
        // The API object went with its controller while the page was on its way: there is no
        // channel left to ask for the next page, and the listing ends as cancelled.
        if (!self) {
            callback(GenericStatus::CANCELED, {});
            return;
        }
        self->getItems(context, gathered, next, callback, requested);
    };
    helpers::requestGenerator::sendToApi(
        *m_channel, helpers::requestGenerator::generateGetRequest(url, {}, std::move(reply), context));
}

// Reads one reply and accepts it only if it describes a user. Valid JSON of another kind ends as
// OTHER_ERROR, unparsable text as JSON_ERROR.
void UploadTargetAPI::getAccountName(QObject* context, NameCallback callback)
{
    auto reply = [callback](const CloudRequest&, GenericStatus status, const QByteArray& body) {
        if (status != GenericStatus::SUCCESS) {
            callback(status, {});
            return;
        }
        const auto parsed = cloud::helpers::RequestHelper::parseJsonReply(kLog, body);
        if (parsed.error != QJsonParseError::NoError) {
            callback(GenericStatus::JSON_ERROR, {});
            return;
        }
        // A reply that is an array or a plain value turns into an empty object here and is judged
        // by the user test below.
        const QJsonObject object = parsed.value.toObject();
        if (!jsonParser::isUser(object)) {
            CORV_LOG(corv::log::Error) << kLog << "current user info is invalid!";
            callback(GenericStatus::OTHER_ERROR, {});
            return;
        }
        callback(GenericStatus::SUCCESS, jsonParser::accountName(object));
    };
    helpers::requestGenerator::sendToApi(
        *m_channel, helpers::requestGenerator::generateGetRequest(urls::currentUserUrl(), {}, std::move(reply), context));
}

void UploadTargetAPI::getOrganizations(QObject* context, ListCallback<entities::Organization> callback)
{
    getItems(context, {}, urls::organizationsUrl(),
             listing<entities::Organization>(std::move(callback), jsonParser::isOrganization, readOrganization));
}

// Does by hand what listing does for the others, because partnerships need a second filter on the
// finished record, after the type test on the JSON.
void UploadTargetAPI::getPartnerships(QObject* context, ListCallback<entities::Partnership> callback)
{
    auto onItems = [callback = std::move(callback)](GenericStatus status, const QJsonArray& items) {
        if (status != GenericStatus::SUCCESS || items.isEmpty()) {
            callback(status, {});
            return;
        }
        // Accepted partnerships lacking an id or either organization are left out, so callers can
        // rely on all three being present. If every one is dropped, the result is SUCCESS with an
        // empty list.
        QList<entities::Partnership> list;
        for (const auto& record :
             records<entities::Partnership>(items, jsonParser::isAcceptedPartnership, readPartnership))
            if (!record.id.isNull() && !record.fromOrganizationId.isEmpty() && !record.toOrganizationId.isEmpty())
                list.append(record);
        callback(GenericStatus::SUCCESS, list);
    };
    getItems(context, {}, urls::partnershipsUrl(), std::move(onItems));
}

// Maps permission ids to whether they are approved. The reply is read as a single page.
void UploadTargetAPI::getPermissions(const QUuid& partnershipId, QObject* context, PermissionsCallback callback)
{
    auto reply = [callback](const CloudRequest&, GenericStatus status, const QByteArray& body) {
        if (status != GenericStatus::SUCCESS) {
            callback(status, {});
            return;
        }
        const auto parsed = cloud::helpers::RequestHelper::parseJsonReply(kLog, body);
        if (parsed.error != QJsonParseError::NoError) {
            callback(GenericStatus::JSON_ERROR, {});
            return;
        }
        // Unknown permissions are skipped, so a missing key means "not reported" and differs from
        // a stored false. If an id occurs twice, the later entry replaces the earlier one.
        QMap<QString, bool> map;
        for (const QJsonValue& value : jsonParser::permissions(parsed.value)) {
            const QJsonObject object = value.toObject();
            if (jsonParser::isKnownPermission(object))
                map.insert(jsonParser::permissionId(object), jsonParser::isApproved(object));
        }
        callback(GenericStatus::SUCCESS, map);
    };
    helpers::requestGenerator::sendToApi(
        *m_channel, helpers::requestGenerator::generateGetRequest(urls::partnershipPermissionsUrl(partnershipId), {},
                                                                  std::move(reply), context));
}

void UploadTargetAPI::getClients(const QString& organizationId, QObject* context,
                                 ListCallback<entities::Client> callback)
{
    getItems(context, {}, urls::clientsUrl(organizationId),
             listing<entities::Client>(std::move(callback), jsonParser::isClient, readClient));
}

// Farms are asked for per client, and getFields asks per farm, so a caller walks down from
// organization to client to farm to field, using the ids of each listing for the next.
void UploadTargetAPI::getFarms(const QString& organizationId, const QUuid& clientId, QObject* context,
                               ListCallback<entities::Farm> callback)
{
    getItems(context, {}, urls::farmsUrl(organizationId, clientId),
             listing<entities::Farm>(std::move(callback), jsonParser::isFarm, readFarm));
}

void UploadTargetAPI::getFields(const QString& organizationId, const QUuid& farmId, QObject* context,
                                ListCallback<entities::Field> callback)
{
    getItems(context, {}, urls::fieldsUrl(organizationId, farmId),
             listing<entities::Field>(std::move(callback), jsonParser::isField, readField));
}

// The records are bare strings: the parser's name function serves directly as the reader, so no
// struct is needed.
void UploadTargetAPI::getBoundaryNames(const QString& organizationId, const QUuid& fieldId, QObject* context,
                                       NamesCallback callback)
{
    getItems(context, {}, urls::boundaryListUrl(organizationId, fieldId),
             listing<QString>(std::move(callback), jsonParser::isBoundary, jsonParser::name));
}

} // namespace myjohndeere::api
