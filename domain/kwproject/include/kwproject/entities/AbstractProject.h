#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include "common/enums/ApplicationEnums.h"

#include <memory>

class AbstractLayer;
struct ImageInformation;
class BoundaryLayer;
class ImageManager;
class LayersListModel;

// A QObject with a constant id, a name and a description, as QML sees it.
class AbstractNamedItem : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
public:
    explicit AbstractNamedItem(QObject* parent = nullptr) : QObject(parent) {}
    virtual QString id() const = 0;
    virtual QString name() const = 0;
    virtual QString description() const = 0;

signals:
    void nameChanged();
    void descriptionChanged();
};

// What the rest of the system needs of an open project.
class AbstractProject : public AbstractNamedItem {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit AbstractProject(QObject* parent = nullptr) : AbstractNamedItem(parent) {}

    // The name of the farm, client, company, crop type or crop variety (kind 1 to 5, values of
    // application::ProjectGroupType) the project is assigned to; empty when none.
    virtual QString assignmentName(int kind) const = 0;
    virtual std::shared_ptr<ImageManager> imageManager() const = 0;
    virtual QObject* busyStateController() const = 0;
    // The current workspace state's next state.
    virtual void goToNextProjectState() = 0;
    virtual void setProjectState(application::ProjectState state) = 0;
    virtual BoundaryLayer* boundaryLayer() const = 0;
    virtual LayersListModel* layersModel() const = 0;
    // Names of the image, targeted-operation and boundary layers.
    virtual QSet<QString> layerNames() const = 0;
    virtual void addLayers(const QList<AbstractLayer*>& layers) = 0;
    virtual AbstractLayer* selectedLayer() const = 0;
    virtual void selectAndCenterLayer(const QUuid& id) = 0;
    virtual ImageInformation gatherImageInformationForLayer(const QUuid& id) const = 0;
    virtual AbstractLayer* layer(const QUuid& id) const = 0;
};
