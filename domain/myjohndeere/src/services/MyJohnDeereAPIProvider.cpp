#include "myjohndeere/services/MyJohnDeereAPIProvider.h"

#include "cloud/entities/CloudChannel.h"
#include "myjohndeere/api/ItemUploadAPI.h"
#include "myjohndeere/api/UploadTargetAPI.h"
#include "myjohndeere/helpers/Endpoints.h"

#include <QPointer>
#include <QTimer>

namespace myjohndeere::services {

using cloud::GenericStatus;
using cloud::entities::CloudRequest;

MyJohnDeereAPIProvider::MyJohnDeereAPIProvider(cloud::interfaces::AuthenticationProviderInterface* authProvider)
    : m_uploadTargetAPI(std::make_shared<api::UploadTargetAPI>(authProvider)),
      m_itemUploadAPI(std::make_shared<api::ItemUploadAPI>(authProvider)),
      m_channel(std::make_shared<cloud::entities::CloudChannel>(authProvider, true, true))
{
}

MyJohnDeereAPIProvider::~MyJohnDeereAPIProvider()
{
    m_channel.reset();
    m_itemUploadAPI.reset();
    m_uploadTargetAPI.reset();
}

void MyJohnDeereAPIProvider::isAlive(QObject* context, AliveCallback callback)
{
    // The first outcome, answer or timeout, decides; the other one is then silent. Otherwise a
    // failed probe answers false a second time at the timeout (and a timed-out one again when the
    // aborted request completes): that late false reaches a caller that has meanwhile started a
    // new check, and can overwrite its true, showing the connection offline while it is online.
    struct Probe {
        bool done = false;
        QPointer<QTimer> timer;
        AliveCallback callback;
        std::weak_ptr<CloudRequest> request;
    };
    auto probe = std::make_shared<Probe>();
    probe->callback = std::move(callback);
    auto settle = [probe](bool alive) {
        if (probe->done)
            return;
        probe->done = true;
        if (probe->timer) {
            probe->timer->stop();
            probe->timer->deleteLater();
        }
        if (auto request = probe->request.lock())
            request->replyHandle->cancel();
        probe->callback(alive);
    };
    auto request = helpers::requestGenerator::generateGetRequest(
        helpers::urlGenerator::apiBaseUrl(), {},
        [settle](const CloudRequest&, GenericStatus status, const QByteArray&) {
            settle(status == GenericStatus::SUCCESS);
        },
        context);
    probe->request = request;
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    probe->timer = timer;
    // The timer keeps the request alive until the probe is settled.
    QObject::connect(timer, &QTimer::timeout, timer, [settle, request] { settle(false); });
    timer->start(m_aliveTimeoutMs);
    helpers::requestGenerator::sendToApi(*m_channel, request);
}

} // namespace myjohndeere::services
