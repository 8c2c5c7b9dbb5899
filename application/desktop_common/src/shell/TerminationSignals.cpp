/*
 * Carries a signal out of its handler and into the event loop through a pipe: the handler writes
 * the signal number as one byte, and a socket notifier reads it in ordinary code, where logging
 * and exiting are allowed. The pipe is global because a signal handler receives no object, so one
 * instance at a time can own it.
 */
#include "shell/TerminationSignals.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};
int g_pipe[2] = {-1, -1};

// Only what is safe in a signal handler: a byte into the pipe, the handler back to the default.
void onTerminationRequest(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    for (int each : kSignals)
        std::signal(each, SIG_DFL);
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // An instance that finds the pipe taken, or cannot create it, keeps a null notifier and stays
    // inactive.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onSignal);
    struct sigaction action {};
    action.sa_handler = onTerminationRequest;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are restarted where the system supports it, instead
    // of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int each : kSignals)
        ::sigaction(each, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The handlers go before the pipe is closed, so that no late signal writes to a closed
    // descriptor.
    for (int each : kSignals)
        std::signal(each, SIG_DFL);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::onSignal()
{
    unsigned char number = 0;
    if (::read(g_pipe[0], &number, 1) != 1)
        return;
    m_notifier->setEnabled(false);
    CORV_LOG(corv::log::Warning) << "Application: termination requested (signal " << int(number)
                                 << "); ending after the writes in progress";
    QCoreApplication::exit(128 + number);
}
