/*
 * Keeps the state of one progress bar: a value from 0 to 1, a message, the cancel button and an
 * estimate of the time left. startProgress clears the old run and restarts the clock; after that
 * setProgress and incrementProgress both go through updateValue, which limits the value and renews
 * the estimate. Stopping and cancelling clear the bar at once, while completion leaves a visible
 * bar full for a second. A cancel question may be put to the user through NotificationService, and
 * the bar keeps hold of it so that it can be withdrawn when the run ends.
 */
#include "core/ProgressBackend.h"

#include "core/DateTimeHelpers.h"
#include "core/NotificationService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>

#include <cfloat>
#include <utility>
#include <cmath>

namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

// The precalculated estimate is blended in up to this value (the float widened to double).
constexpr double kBlendLimit = static_cast<double>(0.1f);

} // namespace

ProgressBackend::ProgressBackend(QObject* parent) : QObject(parent), m_completionTimer(new QTimer(this))
{
    // Lets the code type travel as an argument of queued connections.
    qRegisterMetaType<notification::Code>("notification::Code");
    m_completionTimer->setSingleShot(true);
    m_completionTimer->setInterval(1000);
    connect(m_completionTimer, &QTimer::timeout, this, &ProgressBackend::clear);
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool ProgressBackend::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application sees the events of other objects too, so the receiver is
    // checked. The texts are translated each time they are read, so the two signals are enough to
    // refresh them.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        emit textChanged();
        emit cancelButtonTextChanged();
    }
    return QObject::eventFilter(watched, event);
}

// The callbacks of the question capture this object, so the question must not outlive it.
ProgressBackend::~ProgressBackend() { withdrawCancelQuestion(); }

// Rounds to the nearest whole number: 0.254 gives 25 and 0.256 gives 26.
int ProgressBackend::valueAsPercentage() const { return static_cast<int>(std::roundf(m_value * 100.0f)); }

// An empty text stands for the translated default, so clear gets back to it by setting an empty
// string.
QString ProgressBackend::cancelButtonText() const
{
    return m_cancelButtonText.isEmpty() ? tr("Stop processing") : m_cancelButtonText;
}

// With the message "Export", a value of 0.25 and a duration text of "2 min" this gives "Export |
// 25% (about 2 min remaining)". Both texts are filled in by a single arg call, so a message that
// itself contains "%2" is left as it is.
QString ProgressBackend::text() const
{
    const QString duration = helpers::datetime::durationText(m_remainingSeconds);
    const QString percentage = QString::number(valueAsPercentage());
    if (duration.isEmpty())
        return tr("%1 | %2%").arg(m_progressMessage, percentage);
    const QString about = tr("about %1 remaining").arg(duration);
    return tr("%1 | %2% (%3)").arg(m_progressMessage, percentage, about);
}

void ProgressBackend::setVisible(bool visible)
{
    if (visible == m_isVisible)
        return;
    m_isVisible = visible;
    emit isVisibleChanged();
}

void ProgressBackend::setCanCancel(bool canCancel)
{
    if (canCancel == m_canCancelProgress)
        return;
    m_canCancelProgress = canCancel;
    emit canCancelProgressChanged();
}

// The member is emptied before the call, so a nested call finds nothing left to withdraw.
void ProgressBackend::withdrawCancelQuestion()
{
    // Only this bar's own question goes: withdrawing whatever is shown would also drop an unrelated
    // error shown over the question and leave the stale question waiting behind it.
    if (m_cancelQuestion)
        NotificationService::withdraw(std::exchange(m_cancelQuestion, nullptr));
}

// The time estimation and the cancel notification code are not reset, so they can be set before
// startProgress, which calls this.
void ProgressBackend::clear()
{
    CORV_LOG(5) << "ProgressBackend: Clearing.";
    withdrawCancelQuestion();
    // A completion timer still running from the last run would otherwise wipe the run that is
    // about to start.
    m_completionTimer->stop();
    setVisible(false);
    setCanCancel(false);
    setCancelButtonText({});
    setProgressMessage({});
    updateValue(0.0f, false);
    emit cleared();
}

void ProgressBackend::updateValue(float x, bool increment)
{
    // An increment can't lower the value: a negative step ends at the present value and changes
    // nothing. A step of 0.3 at 0.9 ends at 1.
    const float lowerBound = increment ? m_value : 0.0f;
    const float candidate = increment ? x + m_value : x;
    // NaN fails both comparisons and so becomes the lower bound: 0 when setting, the present value
    // when incrementing.
    float value = candidate > 1.0f ? 1.0f : candidate;
    value = value > lowerBound ? value : lowerBound;
    if (!std::isnan(m_value) && !std::isnan(value) && std::fabs(value - m_value) <= FLT_MIN)
        return;

    double remaining = 0.0;
    // Before the first start, at a value of 0 and for non-finite results the estimate is 0: an
    // unstarted timer reads garbage and a division by 0 would hand the duration text infinity.
    if (m_elapsed.isValid() && value > 0.0f) {
        // Whole seconds only: 2900 ms count as 2.
        const double t = static_cast<double>(m_elapsed.elapsed() / 1000);
        const double v = value;
        // Assumes a steady pace: at 0.25 after 30 s, 0.75 / 0.25 * 30 gives 90 s.
        remaining = (1.0 - v) / v * t;
        // Early values make a poor basis for that, so the given estimate fades out as the value
        // nears the limit. With an estimate of 100 s, a value of 0.05 and 10 s gone, the weight is
        // 0.5, the given estimate leaves 90 s, the pace says 190 s, and the result is 140 s.
        if (m_usePrecalculatedTimeEstimation && m_timeEstimation > 0.0f && v <= kBlendLimit) {
            const double w = v / kBlendLimit;
            const float left = m_timeEstimation - static_cast<float>(t);
            remaining = static_cast<double>(left) * (1.0 - w) + remaining * w;
        }
        if (!std::isfinite(remaining))
            remaining = 0.0;
    }
    // Stored along with the value before the signals, because text reads both.
    m_remainingSeconds = static_cast<float>(remaining);
    m_value = value;
    emit valueChanged();
    emit textChanged();
}

void ProgressBackend::startProgress(bool canCancelProgress, bool isProgressBarVisible, bool usePrecalculatedTimeEstimation)
{
    CORV_LOG(5) << "ProgressBackend: Starting progress, canCancel = " << boolText(canCancelProgress)
                << ", progressBarVisible = " << boolText(isProgressBarVisible)
                << ", usePrecalculatedTimeEstimation = " << boolText(usePrecalculatedTimeEstimation);
    // Empties the message and the cancel button text as well, so callers have to set these after
    // starting.
    clear();
    setVisible(isProgressBarVisible);
    setCanCancel(canCancelProgress);
    m_elapsed.restart();
    m_usePrecalculatedTimeEstimation = usePrecalculatedTimeEstimation;
    // updateValue returns early when the value is already 0, so the old estimate is dropped here.
    m_remainingSeconds = 0.0f;
}

void ProgressBackend::stopProgress()
{
    CORV_LOG(5) << "ProgressBackend: Stopping progress.";
    // Clearing comes before the signal, so a slot may start a new run without having it wiped.
    clear();
    emit progressStopped();
}

void ProgressBackend::cancelProgress()
{
    CORV_LOG(5) << "ProgressBackend: Cancelling progress.";
    clear();
    emit progressCancelled();
}

void ProgressBackend::completeProgress()
{
    CORV_LOG(5) << "ProgressBackend: Completing progress.";
    withdrawCancelQuestion();
    updateValue(1.0f, false);
    m_remainingSeconds = 0.0f;
    // An estimate serves one run; the next needs its own.
    m_timeEstimation = 0.0f;
    // A hidden bar has nothing to leave on display: no timer runs, and the value stays at 1 until
    // the next clear.
    if (m_isVisible)
        m_completionTimer->start();
}

void ProgressBackend::incrementProgress(float valueStep) { updateValue(valueStep, true); }

void ProgressBackend::setProgress(float value)
{
    emit cancelButtonTextChanged();
    // Unlike an increment, a set value may move the bar back, as its lower bound is 0.
    updateValue(value, false);
}

void ProgressBackend::setProgressMessage(const QString& message)
{
    if (message == m_progressMessage)
        return;
    CORV_LOG(5) << "ProgressBackend: Setting progress message to " << message.toStdString();
    m_progressMessage = message;
    emit textChanged();
}

void ProgressBackend::setCancelButtonText(const QString& text)
{
    if (text == m_cancelButtonText)
        return;
    CORV_LOG(5) << "ProgressBackend: Setting progress cancel button text to " << text.toStdString();
    m_cancelButtonText = text;
    emit cancelButtonTextChanged();
}

void ProgressBackend::setCancelNotificationCode(notification::Code code)
{
    if (code == m_cancelNotificationCode)
        return;
    const char* key = QMetaEnum::fromType<notification::Code>().valueToKey(static_cast<int>(code));
    CORV_LOG(5) << "ProgressBackend: Setting progress cancel notification code to " << (key ? key : "");
    m_cancelNotificationCode = code;
}

// Does nothing if the run can't be cancelled, cancels at once if no notification code is set, and
// otherwise leaves the decision to the user.
void ProgressBackend::askCancelProgress()
{
    if (!m_canCancelProgress)
        return;
    if (m_cancelNotificationCode == notification::Code::NONE) {
        cancelProgress();
        return;
    }
    // Asking again replaces the open question instead of adding a second one.
    withdrawCancelQuestion();
    NotificationData question =
        NotificationService::composeNotification(notification::Type::QUESTION, m_cancelNotificationCode, 0);
    // Only the two callbacks below may act on the answer, so any that came with the composed
    // notification go.
    question.optionCallbacks.clear();
    question.optionCallbacks.insert(notification::YES, [this] {
        // Dropped first, since cancelProgress goes through clear, which would otherwise withdraw
        // the question just answered.
        m_cancelQuestion.reset();
        cancelProgress();
    });
    question.optionCallbacks.insert(notification::NO, [this] { m_cancelQuestion.reset(); });
    m_cancelQuestion = NotificationService::publish(question);
}
