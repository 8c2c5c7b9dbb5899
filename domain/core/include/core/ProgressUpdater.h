#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace helpers::progress {

// Where progress requests go: the application's progress service installs itself as the
// process-wide target (setTarget); without one, requests go nowhere.
class ProgressTarget : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void startProgress(quint32 flags) = 0;
    virtual void setProgressMessage(const QString& message) = 0;
    virtual void incrementProgress(float valueStep) = 0;
    // Sets the bar to a value between 0 and 1.
    virtual void setProgress(float value) { (void)value; }
    virtual void completeProgress() = 0;
    virtual void stopProgress() = 0;
    // The run's expected length in seconds, for the remaining time before its pace is known.
    virtual void setTimeEstimation(float seconds) { (void)seconds; }

    static void setTarget(ProgressTarget* target);
    static ProgressTarget* target();
    // A target tells that the user cancelled the running progress by a signal of its own named
    // progressCancelled() (ProgressService's is the last of its signals); connectCancel finds it
    // by that name.
};

struct Config {
    // 0: the operation owns the progress bar; 1: it is one weighted part of an enclosing one.
    int mode = 0;
    // The share of the bar that the whole operation represents.
    float weight = 1.0f;
};

// Lets a long job drive the progress bar (or a weighted share of it) and hear cancellation.
// Always held through the shared pointer of create(); progress never moves backwards.
class ProgressUpdater {
public:
    static std::shared_ptr<ProgressUpdater> create(const Config& config);
    ~ProgressUpdater();
    ProgressUpdater(const ProgressUpdater&) = delete;
    ProgressUpdater& operator=(const ProgressUpdater&) = delete;

    // The callback runs, through a direct connection, in the thread that announces cancellation.
    void connectCancel(QObject* context, std::function<void()> callback);
    // flags: bit 0 can cancel, bit 1 bar visible, bit 2 precalculated time estimation.
    void start(const QString& message, quint32 flags);
    void update(float fraction);
    void finish(application::Result result);

private:
    explicit ProgressUpdater(const Config& config) : m_config(config) {}

    Config m_config;
    float fraction = 0.0f;
    int state = 0;
    QMetaObject::Connection m_cancelConnection;
    // Runs the cancel callback; the target's signal is connected to it.
    std::unique_ptr<QObject> m_cancelRelay;
};

} // namespace helpers::progress
