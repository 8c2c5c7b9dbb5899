#pragma once

#include "kwimage/ImageManager.h"

#include <QQuickImageProvider>

#include <memory>
#include <mutex>

// Serves the open project's displayable images to QML under "image://imageProvider/<id>".
// The manager is held weakly: once its project is gone the answer is a null image, and a request
// in flight keeps the manager alive until it has its copy.
class ImageProvider : public QQuickImageProvider {
public:
    ImageProvider();

    void setImageManager(const std::shared_ptr<ImageManager>& manager);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::mutex m_mutex;
    std::weak_ptr<ImageManager> m_manager;
};
