/*
 * Restores a window's stored geometry when the window is attached and writes later changes back to
 * the settings. setWindow restores first and connects the change signals afterwards, so signals
 * emitted during the restore schedule no save. Each later signal restarts one single-shot timer
 * whose timeout calls save; the destructor saves at once if that timer is still running. The
 * rectangle kept in between is the last one seen in the normal state, so the size of a maximized
 * window does not replace it.
 */
#include "shell/WindowGeometryKeeper.h"

#include "core/ApplicationSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kSaveDelayMs = 500;
const char kGroup[] = "MainWindow";
const char kGeometryKey[] = "geometry";
const char kMaximizedKey[] = "maximized";

} // namespace

WindowGeometryKeeper::WindowGeometryKeeper(QObject* parent) : QObject(parent)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &WindowGeometryKeeper::save);
}

WindowGeometryKeeper::~WindowGeometryKeeper()
{
    if (m_saveTimer.isActive())
        save();
}

QRect WindowGeometryKeeper::placement(const QRect& stored, const QRect& available, const QSize& minimum)
{
    if (available.isEmpty())
        return stored;
    if (stored.isValid()) {
        const QRect overlap = stored.intersected(available);
        // Widened to 64 bits before multiplying, so large sides cannot overflow an int.
        const qint64 storedArea = qint64(stored.width()) * stored.height();
        // At least half of it on this screen: it goes where it was, inside the screen.
        if (storedArea > 0 && qint64(overlap.width()) * overlap.height() * 2 >= storedArea) {
            // The minimum is applied last but is itself cut to the screen, so the size stays
            // within the available area. On 1920 x 1040 with a minimum of 800 x 600, a stored 3000
            // x 500 becomes 1920 x 600.
            QRect placed(stored.topLeft(), stored.size().boundedTo(available.size()).expandedTo(minimum.boundedTo(available.size())));
            // QRect::right() is left + width - 1, hence the + 1. The size was cut first, so the
            // upper bound is not below the lower one, as std::clamp requires.
            placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
            placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
            return placed;
        }
    }
    return available;
}

void WindowGeometryKeeper::setWindow(QWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window) {
        restore();
        for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
            connect(m_window, signal, this, &WindowGeometryKeeper::scheduleSave);
        connect(m_window, &QWindow::windowStateChanged, this, &WindowGeometryKeeper::scheduleSave);
    }
    emit windowChanged();
}

void WindowGeometryKeeper::restore()
{
    auto* settings = ApplicationSettings::instance();
    const QString group = QString::fromLatin1(kGroup);
    const QRect stored = settings->value(group, QString::fromLatin1(kGeometryKey)).toRect();
    // Without a valid stored rectangle the default is maximized.
    const bool maximized = settings->value(group, QString::fromLatin1(kMaximizedKey), !stored.isValid()).toBool();

    QScreen* screen = stored.isValid() ? QGuiApplication::screenAt(stored.center()) : nullptr;
    if (!screen)
        screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    m_normalGeometry = placement(stored, available, m_window->minimumSize());
    m_window->setGeometry(m_normalGeometry);
    if (maximized)
        m_window->setWindowStates(Qt::WindowMaximized);
}

void WindowGeometryKeeper::scheduleSave()
{
    if (!m_window)
        return;
    // The normal geometry is the one a maximized or minimized window returns to.
    if (m_window->windowStates() == Qt::WindowNoState && m_window->isVisible())
        m_normalGeometry = m_window->geometry();
    // Starting a running timer restarts it: a drag that keeps sending signals is stored once, 500
    // ms after the last of them.
    m_saveTimer.start();
}

void WindowGeometryKeeper::save()
{
    m_saveTimer.stop();
    if (!m_window)
        return;
    auto* settings = ApplicationSettings::instance();
    const QString group = QString::fromLatin1(kGroup);
    if (m_normalGeometry.isValid())
        settings->setValue(group, QString::fromLatin1(kGeometryKey), m_normalGeometry);
    settings->setValue(group, QString::fromLatin1(kMaximizedKey), m_window->windowStates().testFlag(Qt::WindowMaximized));
}
