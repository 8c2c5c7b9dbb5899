#pragma once

#include <QObject>

class QSocketNotifier;

// Turns a request to terminate (SIGTERM, SIGINT, SIGHUP) into the end of the event loop, with the
// exit code 128 + the signal's number, so that the program ends as it does when it quits: the
// store's writes in progress finish and the store closes whole. A second request while the
// program ends takes the system's default action.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void onSignal();

    QSocketNotifier* m_notifier = nullptr;
};
