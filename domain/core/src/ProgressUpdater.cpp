/*
 * Reports the progress of one task as a weighted share of the bar behind the current
 * ProgressTarget, so several updaters can fill one bar together. In mode 0 the updater also starts
 * and ends the bar; in mode 1 its destructor adds the share not yet reported. Without a target the
 * reports go nowhere, but the updater still keeps its own state. A cancel callback stays connected
 * until finish, destruction or the next connectCancel.
 */
#include "core/ProgressUpdater.h"

#include <QMetaMethod>
#include <QPointer>

#include <atomic>

namespace helpers::progress {
namespace {
// Atomic because updaters may read it in one thread while another sets it. It doesn't own the
// target, which must unset itself before it goes.
std::atomic<ProgressTarget*> g_target{nullptr};

// Calls the callback while its context lives. The callback is held shared: it may drop the last
// hold on the updater, and with it this relay, while it runs.
class CancelRelay : public QObject {
    Q_OBJECT
public:
    CancelRelay(QObject* context, std::function<void()> callback)
        : m_context(context), m_callback(std::make_shared<std::function<void()>>(std::move(callback)))
    {
    }

public slots:
    void relay()
    {
        if (!m_context || !*m_callback)
            return;
        // This copy keeps the function alive even if the relay is destroyed during the call, so
        // nothing may touch a member after it.
        const std::shared_ptr<std::function<void()>> callback = m_callback;
        (*callback)();
    }

private:
    QPointer<QObject> m_context;
    std::shared_ptr<std::function<void()>> m_callback;
};
} // namespace

void ProgressTarget::setTarget(ProgressTarget* target) { g_target = target; }

ProgressTarget* ProgressTarget::target() { return g_target.load(); }

std::shared_ptr<ProgressUpdater> ProgressUpdater::create(const Config& config)
{
    return std::shared_ptr<ProgressUpdater>(new ProgressUpdater(config));
}

ProgressUpdater::~ProgressUpdater()
{
    // Brings the share up to its full weight: at a fraction of 0.6 and a weight of 0.5 this adds
    // 0.2.
    if (m_config.mode == 1) {
        if (ProgressTarget* target = ProgressTarget::target())
            target->incrementProgress((1.0f - fraction) * m_config.weight);
    }
    if (m_cancelConnection)
        QObject::disconnect(m_cancelConnection);
}

// Holds one callback at a time. The old one is disconnected even if there is no target or context
// for the new one.
void ProgressUpdater::connectCancel(QObject* context, std::function<void()> callback)
{
    if (m_cancelConnection)
        QObject::disconnect(m_cancelConnection);
    ProgressTarget* target = ProgressTarget::target();
    if (!target || !context)
        return;
    // Looked up by name at run time, so a target without this signal is accepted and simply never
    // calls back.
    const int index = target->metaObject()->indexOfSignal("progressCancelled()");
    if (index < 0)
        return;
    auto relay = std::make_unique<CancelRelay>(context, std::move(callback));
    // A direct connection runs the callback at once in the thread that emits the signal, without
    // waiting for an event loop in the task's thread.
    m_cancelConnection = QObject::connect(target, target->metaObject()->method(index), relay.get(),
                                          relay->metaObject()->method(relay->metaObject()->indexOfSlot("relay()")),
                                          Qt::DirectConnection);
    m_cancelRelay = std::move(relay);
}

void ProgressUpdater::start(const QString& message, quint32 flags)
{
    state = 1;
    if (m_config.mode != 0)
        return;
    if (ProgressTarget* target = ProgressTarget::target()) {
        // The start has to come before the message, since starting a bar clears its message.
        target->startProgress(flags);
        target->setProgressMessage(message);
    }
}

void ProgressUpdater::update(float reached)
{
    // Written as a negation so that NaN is turned away as well as a repeated or lower value.
    if (!(reached > fraction))
        return;
    // Only the gain is sent: going from 0.2 to 0.6 with a weight of 0.5 adds 0.2.
    const float step = (reached - fraction) * m_config.weight;
    fraction = reached;
    if (ProgressTarget* target = ProgressTarget::target())
        target->incrementProgress(step);
}

void ProgressUpdater::finish(application::Result result)
{
    state = 2;
    // From here on a cancel no longer reaches the callback, whatever the mode.
    if (m_cancelConnection)
        QObject::disconnect(m_cancelConnection);
    if (m_config.mode != 0)
        return;
    ProgressTarget* target = ProgressTarget::target();
    if (!target)
        return;
    // Any other result sends nothing and leaves the bar as it is.
    if (result == application::Result::SUCCESS)
        target->completeProgress();
    else if (result == application::Result::FAILED)
        target->stopProgress();
}

} // namespace helpers::progress

#include "ProgressUpdater.moc"
