#pragma once

#include "core/NotificationTypes.h"
#include "core/ProgressUpdater.h"

#include <QObject>

#include <atomic>

class ProgressBackend;

// The process-wide driver of the one progress bar. Any thread may call it: every request is a
// signal that reaches the bar's back end queued, in the order the requests were made. Installed
// as the progress target of helpers::progress::ProgressUpdater; its progressCancelled tells
// long work that the user confirmed a cancel.
class ProgressService : public helpers::progress::ProgressTarget {
    Q_OBJECT
public:
    static ProgressService* instance();
    ~ProgressService() override;

    // options: bit 0 can cancel, bit 1 bar visible, bit 2 precalculated time estimation.
    void startProgress(quint32 options) override;
    void stopProgress() override;
    void cancelProgress();
    void completeProgress() override;
    void setProgress(float value) override;
    void incrementProgress(float valueStep) override;
    void setProgressMessage(const QString& message) override;
    void setCancelNotificationCode(notification::Code code);
    void setCancelButtonText(const QString& text);
    void setTimeEstimation(float seconds) override;
    bool isCancelled() const { return m_cancelled.load(); }
    // The bar's value as last seen by the back end.
    float progress() const { return m_progress.load(); }

    // Connects the requests to the back end (queued) and the back end's cancel and value back.
    static void connectProgressService(ProgressService* service, ProgressBackend* backend);
    void connectBackend(ProgressBackend* backend) { connectProgressService(this, backend); }

signals:
    void requestStartProgress(bool canCancelProgress, bool isProgressBarVisible, bool usePrecalculatedTimeEstimation);
    void requestStopProgress();
    void requestCancelProgress();
    void requestCompleteProgress();
    void requestSetProgress(float value);
    void requestSetProgressMessage(QString message);
    void requestSetCancelNotificationCode(notification::Code code);
    void requestSetCancelButtonText(QString text);
    void requestIncrementProgress(float valueStep);
    void requestTimeEstimation(float estimation);
    // The user confirmed a cancel of the running progress.
    void progressCancelled();

private:
    ProgressService();

    std::atomic<bool> m_cancelled{false};
    std::atomic<float> m_progress{0.0f};
};
