/*
 * Offers QML the boundary back end and two name-sorted lists as read-only properties, each with
 * its own change signal. The controller owns both list models and hands out plain pointers to
 * them.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class BoundaryBackend;
class SortedDisplayNamesModel;

namespace tellan::controllers {

// The Boundaries page: the project's boundary back end and the boundaries and obstacles of its
// boundary layer as two lists sorted by name.
class BoundariesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("kwproject/services/BoundaryBackend.h")
    Q_MOC_INCLUDE("kwproject/models/ListModels.h")
    Q_PROPERTY(bool isBoundaryMenuActive READ isBoundaryMenuActive NOTIFY isBoundaryMenuActiveChanged)
    Q_PROPERTY(BoundaryBackend* backend READ backend NOTIFY boundaryBackendChanged)
    Q_PROPERTY(SortedDisplayNamesModel* boundariesModel READ boundariesModel NOTIFY boundariesModelChanged)
    Q_PROPERTY(SortedDisplayNamesModel* obstaclesModel READ obstaclesModel NOTIFY obstaclesModelChanged)
public:
    explicit BoundariesController(QObject* parent = nullptr);
    // Must be defined where SortedDisplayNamesModel is a complete type, since the unique_ptr
    // members delete it and this header only forward-declares it.
    ~BoundariesController() override;

    bool isBoundaryMenuActive() const;
    BoundaryBackend* backend() const;
    // Null until a model has been built, so users of either list must cope with that. The pointer
    // is valid only while the controller keeps that model.
    SortedDisplayNamesModel* boundariesModel() const { return m_boundariesModel.get(); }
    SortedDisplayNamesModel* obstaclesModel() const { return m_obstaclesModel.get(); }

    Q_INVOKABLE void notifyItemMissingData() const;

signals:
    void isBoundaryMenuActiveChanged();
    void boundaryBackendChanged();
    void boundariesModelChanged();
    void obstaclesModelChanged();

private slots:
    void buildFilteredModels();

private:
    std::unique_ptr<SortedDisplayNamesModel> m_boundariesModel;
    std::unique_ptr<SortedDisplayNamesModel> m_obstaclesModel;
};

} // namespace tellan::controllers
