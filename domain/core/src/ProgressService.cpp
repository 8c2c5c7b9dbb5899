/*
 * Carries progress calls from any thread to a ProgressBackend. Each call emits a request signal,
 * and queued connections run the matching backend method in the bar's own thread, in the order of
 * the calls. The single instance registers itself as the progress target when it is created. The
 * cancelled flag and the value come back over queued connections too, so they can lag behind the
 * bar.
 */
#include "core/ProgressService.h"

#include "core/ProgressBackend.h"

#include <QCoreApplication>

#include <QPointer>


ProgressService::ProgressService()
{
    // First use may come from a worker thread; the service belongs to the application's thread.
    if (QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
    // Queued connections copy their arguments, which needs the type to be registered.
    qRegisterMetaType<notification::Code>("notification::Code");
    setTarget(this);
}

ProgressService::~ProgressService()
{
    // Another target may have been set in the meantime, and that one must stay.
    if (target() == this)
        setTarget(nullptr);
}

ProgressService* ProgressService::instance()
{
    // The language makes sure that this is built only once, even if several threads get here first
    // together.
    static ProgressService service;
    return &service;
}

// The bits say, from the lowest up, whether the run can be cancelled, whether the bar is visible
// and whether the precalculated estimate is used. A value of 3 gives a visible bar that can be
// cancelled, without that estimate.
void ProgressService::startProgress(quint32 options)
{
    m_cancelled = false;
    emit requestStartProgress(options & 1u, options & 2u, options & 4u);
}

void ProgressService::stopProgress() { emit requestStopProgress(); }

void ProgressService::cancelProgress()
{
    // Set here and not only by the relay, so that the flag holds before the bar has handled the
    // request.
    m_cancelled = true;
    emit requestCancelProgress();
}

void ProgressService::completeProgress() { emit requestCompleteProgress(); }
void ProgressService::setProgress(float value) { emit requestSetProgress(value); }
void ProgressService::incrementProgress(float valueStep) { emit requestIncrementProgress(valueStep); }
void ProgressService::setProgressMessage(const QString& message) { emit requestSetProgressMessage(message); }
void ProgressService::setCancelNotificationCode(notification::Code code) { emit requestSetCancelNotificationCode(code); }
void ProgressService::setCancelButtonText(const QString& text) { emit requestSetCancelButtonText(text); }
void ProgressService::setTimeEstimation(float seconds) { emit requestTimeEstimation(seconds); }

// Call this once for a pair: a second call would double the connections, and each increment would
// count twice.
void ProgressService::connectProgressService(ProgressService* service, ProgressBackend* backend)
{
    constexpr auto queued = Qt::QueuedConnection;
    connect(service, &ProgressService::requestStartProgress, backend,
            [backend](bool canCancel, bool visible, bool precalculated) {
                backend->startProgress(canCancel, visible, precalculated);
            }, queued);
    connect(service, &ProgressService::requestStopProgress, backend, &ProgressBackend::stopProgress, queued);
    connect(service, &ProgressService::requestCancelProgress, backend, &ProgressBackend::cancelProgress, queued);
    connect(service, &ProgressService::requestCompleteProgress, backend, &ProgressBackend::completeProgress, queued);
    connect(service, &ProgressService::requestIncrementProgress, backend, &ProgressBackend::incrementProgress, queued);
    connect(service, &ProgressService::requestSetProgress, backend, &ProgressBackend::setProgress, queued);
    connect(service, &ProgressService::requestSetProgressMessage, backend, &ProgressBackend::setProgressMessage, queued);
    connect(service, &ProgressService::requestSetCancelNotificationCode, backend,
            &ProgressBackend::setCancelNotificationCode, queued);
    connect(service, &ProgressService::requestTimeEstimation, backend, &ProgressBackend::setTimeEstimation, queued);
    connect(service, &ProgressService::requestSetCancelButtonText, backend, &ProgressBackend::setCancelButtonText, queued);
    // The two relays back run queued too, in the service's thread, in the order the bar sent them.
    connect(backend, &ProgressBackend::progressCancelled, service, [service] {
        // Also covers a cancel that began in the bar itself, for example by the user's answer to
        // its question.
        service->m_cancelled = true;
        emit service->progressCancelled();
    }, queued);
    // The signal brings no value, so it is read on delivery, and several queued calls may all see
    // the latest one. The guard is needed because the bar may be gone by then.
    connect(backend, &ProgressBackend::valueChanged, service,
            [service, guarded = QPointer<ProgressBackend>(backend)] {
                if (guarded)
                    service->m_progress = guarded->value();
            }, queued);
}
