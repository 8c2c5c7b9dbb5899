#pragma once

#include <QImage>
#include <QMap>
#include <QObject>
#include <QQuickImageProvider>
#include <QTimer>

#include <memory>
#include <mutex>

namespace corv::image {

// Serves often redrawn overlay textures by identifier. The map is locked: QML's loader thread
// reads while the GUI thread republishes.
class ShaderTextureImageProvider : public QQuickImageProvider {
public:
    explicit ShaderTextureImageProvider(const QString& providerName);

    QString providerName() const { return m_providerName; }
    void insertImage(const QString& id, std::shared_ptr<QImage> image);
    void removeImage(const QString& id);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

protected:
    std::shared_ptr<QImage> image(const QString& id) const;

private:
    QString m_providerName;
    mutable std::mutex m_mutex;
    QMap<QString, std::shared_ptr<QImage>> m_images;
};

// Publishes one shared image through a provider under a fresh identifier whenever it changed, so
// that QML, bound to `url`, loads the new picture. Changes are coalesced over 11 ms.
class ShaderTextureImageSource : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
public:
    ShaderTextureImageSource(ShaderTextureImageProvider* provider, std::shared_ptr<QImage> image,
                             QObject* parent = nullptr);
    ~ShaderTextureImageSource() override;

    std::shared_ptr<QImage> image() const { return m_image; }
    void setImage(std::shared_ptr<QImage> image);
    void refresh();
    QString url() const;

signals:
    void urlChanged();

private:
    void publish(bool announce);

    ShaderTextureImageProvider* m_provider;
    std::shared_ptr<QImage> m_image;
    QString m_currentId;
    QTimer m_timer{this};
    bool m_dirty = false;
};

} // namespace corv::image
