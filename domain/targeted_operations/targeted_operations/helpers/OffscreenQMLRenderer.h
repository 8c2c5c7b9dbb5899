#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQmlImageProviderBase;
class QQuickItem;
class QQuickWindow;

namespace tops::helpers {

// Draws QML items into an image without showing a window; report pages draw the zone overlay with
// the map's own components. Items are placed with their top-left corner at the image centre, as
// the map's overlay items are placed at the map centre. A transparent background and shader
// effects need the OpenGL scene graph (the software one draws on an opaque background). GUI
// thread only.
class OffscreenQMLRenderer : public QObject {
    Q_OBJECT
public:
    explicit OffscreenQMLRenderer(QObject* parent = nullptr);
    ~OffscreenQMLRenderer() override;

    // The engine takes ownership of the provider.
    void addImageProvider(const QString& id, QQmlImageProviderBase* provider);
    // False when the file cannot be loaded or its root object is no item.
    bool load(const QString& url, const QSize& size, const QVariantMap& initialProperties);
    QImage render(const QSize& size, float scale);

private:
    QQuickWindow* m_window = nullptr;
    QQmlEngine* m_engine = nullptr;
    QQuickItem* m_root = nullptr;
    QList<QQuickItem*> m_items;
};

} // namespace tops::helpers
