#pragma once

#include "LayerItemsCopyController.h"

#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

// The copy menus of the selected layer's annotations: duplicate, copy to other image layers,
// convert area annotations to boundaries or obstacles. Like the other copy controllers it has the
// layer list of its base's QML extension (the common UI module registers the base with it).
class AnnotationCopyController : public commonUI::controllers::LayerItemsCopyController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool copyToBoundariesEnabled READ copyToBoundariesEnabled NOTIFY copyToBoundariesEnabledChanged)
    Q_PROPERTY(bool copyToDifferentLayersEnabled READ copyToDifferentLayersEnabled NOTIFY copyToDifferentLayersEnabledChanged)
public:
    explicit AnnotationCopyController(QObject* parent = nullptr);

    bool copyToBoundariesEnabled() const { return m_copyToBoundaries; }
    bool copyToDifferentLayersEnabled() const { return m_copyToDifferentLayers; }

    Q_INVOKABLE void askCopyAnnotations();
    Q_INVOKABLE void doCopyToCheckedLayers();
    Q_INVOKABLE void doCopyToBoundaries();
    Q_INVOKABLE void doCopyToObstacles();
    Q_INVOKABLE void doCopyAnnotation(const QUuid& annotationId);
    Q_INVOKABLE void doCopyAnnotationToCheckedLayers(const QUuid& annotationId);
    Q_INVOKABLE void doCopyToBoundary(const QUuid& annotationId);
    Q_INVOKABLE void doCopyToObstacle(const QUuid& annotationId);

    // As the base, but the layer list offers the image layers other than the selected one (the
    // annotations' own layer is no copy target).
    void classBegin() override;

signals:
    void copyToBoundariesEnabledChanged();
    void copyToDifferentLayersEnabledChanged();

private:
    void updateCopyToBoundaries();
    void updateCopyToDifferentLayers();

    bool m_copyToBoundaries = false;
    bool m_copyToDifferentLayers = false;
};

namespace tellan::controllers {

// The copy menus of the project's boundaries and obstacles (the boundary layer).
class BoundaryCopyController : public commonUI::controllers::LayerItemsCopyController {
    Q_OBJECT
    QML_ELEMENT
public:
    using LayerItemsCopyController::LayerItemsCopyController;

    Q_INVOKABLE void doCopyBoundariesToAnnotations();
    Q_INVOKABLE void doCopyObstaclesToAnnotations();
    Q_INVOKABLE void doCopyToBoundaries();
    Q_INVOKABLE void doCopyToObstacles();
    Q_INVOKABLE void askRemoveAllBoundary();
    Q_INVOKABLE void askRemoveAllObstacle();
    Q_INVOKABLE void askReuseAllBoundary();
    Q_INVOKABLE void askReuseAllObstacle();
    Q_INVOKABLE void doCopyToAnnotation(const QUuid& itemId);
    Q_INVOKABLE void doCopyToBoundary(const QUuid& obstacleId);
    Q_INVOKABLE void doCopyToObstacle(const QUuid& boundaryId);
    Q_INVOKABLE void reuseBoundary(const QUuid& boundaryId);
    Q_INVOKABLE void reuseObstacle(const QUuid& obstacleId);
};

namespace targeted_operations {

// The copy menus of a targeted operation's own boundaries and obstacles.
class TOpsBoundaryCopyController : public commonUI::controllers::LayerItemsCopyController {
    Q_OBJECT
    QML_ELEMENT
public:
    using LayerItemsCopyController::LayerItemsCopyController;

    Q_INVOKABLE void askReuseAllBoundary();
    Q_INVOKABLE void askReuseAllObstacle();
    Q_INVOKABLE void askRemoveAllBoundary();
    Q_INVOKABLE void askRemoveAllObstacle();
    Q_INVOKABLE void doCopyToObstacles();
    Q_INVOKABLE void doCopyToBoundaries();
    Q_INVOKABLE void doCopyToGlobalBoundaries();
    Q_INVOKABLE void doCopyToGlobalObstacles();
    Q_INVOKABLE void doCopyBoundariesToAnnotations();
    Q_INVOKABLE void doCopyObstaclesToAnnotations();
    Q_INVOKABLE void reuseBoundary(const QUuid& boundaryId);
    Q_INVOKABLE void reuseObstacle(const QUuid& obstacleId);
    Q_INVOKABLE void doCopyToObstacle(const QUuid& boundaryId);
    Q_INVOKABLE void doCopyToBoundary(const QUuid& obstacleId);
    Q_INVOKABLE void doCopyToGlobalBoundary(const QUuid& boundaryId);
    Q_INVOKABLE void doCopyToGlobalObstacle(const QUuid& obstacleId);
    Q_INVOKABLE void doCopyAnnotation(const QUuid& itemId);
};

} // namespace targeted_operations

} // namespace tellan::controllers
