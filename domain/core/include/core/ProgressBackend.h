#pragma once

#include "core/NotificationTypes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// State of the progress bar in the status bar: value, texts, visibility, cancel button and the
// remaining-time estimate. Lives in the GUI thread; ProgressService drives it.
class ProgressBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(float value READ value NOTIFY valueChanged)
    Q_PROPERTY(int valueAsPercentage READ valueAsPercentage NOTIFY valueChanged)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY isVisibleChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool canCancelProgress READ canCancelProgress NOTIFY canCancelProgressChanged)
    Q_PROPERTY(QString cancelButtonText READ cancelButtonText NOTIFY cancelButtonTextChanged)

public:
    explicit ProgressBackend(QObject* parent = nullptr);
    ~ProgressBackend() override;

    float value() const { return m_value; }
    int valueAsPercentage() const;
    bool isVisible() const { return m_isVisible; }
    QString text() const;
    bool canCancelProgress() const { return m_canCancelProgress; }
    QString cancelButtonText() const;

    void setTimeEstimation(float seconds) { m_timeEstimation = seconds; }

    Q_INVOKABLE void askCancelProgress();

signals:
    void valueChanged();
    void textChanged();
    void isVisibleChanged();
    void canCancelProgressChanged();
    void cleared();
    void cancelButtonTextChanged();
    void progressCancelled();
    void progressStopped();

public slots:
    void startProgress(bool canCancelProgress, bool isProgressBarVisible, bool usePrecalculatedTimeEstimation = false);
    void stopProgress();
    void cancelProgress();
    void completeProgress();
    void incrementProgress(float valueStep);
    void setProgress(float value);
    void setProgressMessage(const QString& message);
    void setCancelNotificationCode(notification::Code code);
    void setCancelButtonText(const QString& text);

protected:
    // A new UI language re-reads the texts.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tests read the estimate and whether the cancel question is open.
    friend struct ProgressBackendTestAccess;

    float remainingSeconds() const { return m_remainingSeconds; }
    bool awaitingCancelConfirmation() const { return static_cast<bool>(m_cancelQuestion); }
    void clear();
    void updateValue(float x, bool increment);
    void withdrawCancelQuestion();
    void setVisible(bool visible);
    void setCanCancel(bool canCancel);

    float m_value = 0.0f;
    QString m_progressMessage;
    notification::Code m_cancelNotificationCode = notification::Code::CONFIRM_CANCEL_PROCESSING;
    QString m_cancelButtonText;
    bool m_isVisible = false;
    bool m_canCancelProgress = false;
    // The published cancel question while it waits for an answer.
    NotificationDataPtr m_cancelQuestion;
    QElapsedTimer m_elapsed;
    float m_remainingSeconds = 0.0f;
    QTimer* m_completionTimer = nullptr;
    float m_timeEstimation = 0.0f;
    bool m_usePrecalculatedTimeEstimation = false;
};
