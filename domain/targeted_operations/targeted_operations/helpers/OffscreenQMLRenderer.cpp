#include "targeted_operations/helpers/OffscreenQMLRenderer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QUrl>

namespace tops::helpers {

OffscreenQMLRenderer::OffscreenQMLRenderer(QObject* parent)
    : QObject(parent), m_window(new QQuickWindow), m_engine(new QQmlEngine)
{
    // A transparent background needs an alpha channel in the window's surface.
    QSurfaceFormat format = m_window->format();
    format.setAlphaBufferSize(8);
    m_window->setFormat(format);
    m_window->setColor(QColor(0, 0, 0, 0));
    if (!m_engine->incubationController())
        m_engine->setIncubationController(m_window->incubationController());
    m_root = new QQuickItem;
    m_root->setParentItem(m_window->contentItem());
}

OffscreenQMLRenderer::~OffscreenQMLRenderer()
{
    // Items made by the engine go before it, and before the window that draws them: an item
    // deleted after its engine reaches the engine's freed type data on destruction (a crash).
    qDeleteAll(m_items);
    m_items.clear();
    delete m_root;
    delete m_window;
    delete m_engine;
}

void OffscreenQMLRenderer::addImageProvider(const QString& id, QQmlImageProviderBase* provider)
{
    m_engine->addImageProvider(id, provider);
}

bool OffscreenQMLRenderer::load(const QString& url, const QSize& size, const QVariantMap& initialProperties)
{
    QQmlComponent component(m_engine, QUrl(url), QQmlComponent::PreferSynchronous);
    if (component.isError())
        return false;
    QObject* object = component.createWithInitialProperties(initialProperties);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (component.isError() || !item) {
        delete object;
        return false;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setSize(size);
    m_items.append(item);
    return true;
}

QImage OffscreenQMLRenderer::render(const QSize& size, float scale)
{
    m_root->setSize(size);
    for (QQuickItem* item : std::as_const(m_items)) {
        item->setParentItem(m_root);
        item->setPosition(QPointF(size.width() / 2.0, size.height() / 2.0));
    }
    QQuickItem* content = m_window->contentItem();
    content->setSize(size);
    content->setTransformOrigin(QQuickItem::TopLeft);
    content->setScale(scale);
    m_window->resize(size);
    return m_window->grabWindow();
}

} // namespace tops::helpers
