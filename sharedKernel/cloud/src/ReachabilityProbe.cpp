#include "cloud/helpers/ReachabilityProbe.h"

#include "cloud/helpers/CloudEndpoints.h"

#include <QTimer>

namespace cloud::helpers {

using cloud::entities::CloudRequest;

void probeReachability(cloud::entities::CloudChannel& channel, QObject* context, int timeoutMs,
                       std::function<void(bool)> answer)
{
    // The first of reply and timer decides; the handle's settle mark keeps the other quiet.
    auto request = std::make_shared<CloudRequest>(
        [answer](const CloudRequest& request, GenericStatus status, const QByteArray&) {
            if (request.replyHandle->isSettled())
                return;
            request.replyHandle->settle();
            answer(status == GenericStatus::SUCCESS);
        },
        context);
    request->method = CloudRequest::Method::GET;
    request->url = QUrl(cloudBaseUrl());
    std::weak_ptr<CloudRequest> weak = request;
    channel.send(request);
    // A timer needs a receiver: without a context the channel (which lives as long as its
    // owner) carries it, or the check would never answer when the host stays silent.
    QTimer::singleShot(timeoutMs, context ? context : &channel, [weak, answer] {
        const auto pending = weak.lock();
        if (!pending || pending->replyHandle->isSettled())
            return;
        pending->replyHandle->settle();
        answer(false);
    });
}

} // namespace cloud::helpers
