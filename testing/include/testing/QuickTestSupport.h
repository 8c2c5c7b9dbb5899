#pragma once

// Header-only helpers for pixel tests of Qt Quick scenes (the test links Qt Quick and Qt Test
// itself).

#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace tillora::testing {

// The window's pixels once `frames` frames were drawn after the item asked for one: a scene
// whose content arrives asynchronously (tiles, textures) is grabbed as shown, not half-built.
inline QImage grabAfterFrames(QQuickWindow& window, QQuickItem& item, int frames = 2, int timeoutMs = 5000)
{
    (void)QTest::qWaitForWindowExposed(&window);
    int swapped = 0;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++swapped; });
    item.update();
    (void)QTest::qWaitFor([&] {
        if (swapped < frames)
            item.update();
        return swapped >= frames;
    }, timeoutMs);
    QObject::disconnect(connection);
    return window.grabWindow().convertToFormat(QImage::Format_RGB32);
}

} // namespace tillora::testing
