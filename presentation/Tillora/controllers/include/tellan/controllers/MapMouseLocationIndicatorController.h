#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/services/MapItemPicker.h"

#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AbstractLayer;
class Project;

namespace tellan::controllers::mapmouse {
Q_NAMESPACE
QML_NAMED_ELEMENT(MapMouse)
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
// What the band values under the marker are.
enum class SpectralBandsType : int { None = 0, DSM = 1, INDEX = 2, MULTIBANDS = 3 };
Q_ENUM_NS(SpectralBandsType)
} // namespace tellan::controllers::mapmouse

namespace tellan::controllers {

// The location marker of one map view: a right-click or ctrl-click on empty map space puts it
// there with the coordinate and the selected layer's band values at that point; other parts of
// the program place it (without values) through the map overlay's `placeLocator`.
class MapMouseLocationIndicatorController : public QObject, public MapItemPickerListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate WRITE setCoordinate NOTIFY coordinateChanged)
    Q_PROPERTY(application::MapPosition mapPosition READ mapPosition WRITE setMapPosition NOTIFY mapPositionChanged)
    Q_PROPERTY(bool showLocator READ showLocator WRITE setShowLocator NOTIFY showLocatorChanged)
    Q_PROPERTY(bool animateMapEnabled READ animateMapEnabled WRITE setAnimateMapEnabled NOTIFY animateMapEnabledChanged)
    Q_PROPERTY(tellan::controllers::mapmouse::SpectralBandsType valueType READ valueType NOTIFY spectralBandsDataChanged)
    Q_PROPERTY(QVariantList spectralBandsData READ spectralBandsData NOTIFY spectralBandsDataChanged)
    Q_PROPERTY(QVariant firstVariantValue READ firstVariantValue NOTIFY spectralBandsDataChanged)
public:
    explicit MapMouseLocationIndicatorController(QObject* parent = nullptr);
    ~MapMouseLocationIndicatorController() override;

    QGeoCoordinate coordinate() const { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate& coordinate);
    application::MapPosition mapPosition() const { return m_mapPosition; }
    void setMapPosition(application::MapPosition position);
    bool showLocator() const { return m_showLocator; }
    void setShowLocator(bool show);
    bool animateMapEnabled() const { return m_animateMapEnabled; }
    void setAnimateMapEnabled(bool enabled);
    mapmouse::SpectralBandsType valueType() const { return m_valueType; }
    QVariantList spectralBandsData() const { return m_spectralBandsData; }
    QVariant firstVariantValue() const;

    bool onClick(application::MapPosition mapPosition, double zoomLevel, const QGeoCoordinate& point, int mouseButton) override;
    bool onClickCtrlPressed(application::MapPosition mapPosition, double zoomLevel, const QGeoCoordinate& point,
                            int mouseButton) override;
    bool onDoubleClick(double, const QGeoCoordinate&) override { return false; }
    bool onPositionChanged(double, const QGeoCoordinate&) override { return false; }

signals:
    void coordinateChanged();
    void mapPositionChanged();
    void showLocatorChanged();
    void animateMapEnabledChanged();
    void spectralBandsDataChanged();

private:
    friend struct MapMouseLocationIndicatorBench; // the benchmark times the band lookup

    // The band values of a layer at a coordinate: one map per band, "name" and "value".
    static QVariantList bandValues(AbstractLayer* layer, const QGeoCoordinate& coordinate);
    void placeByClick(const QGeoCoordinate& coordinate);
    void placeFromOutside(const QGeoCoordinate& coordinate, bool animateMap);
    void setBands(const QVariantList& bands);

    QPointer<Project> m_project;
    QGeoCoordinate m_coordinate;
    application::MapPosition m_mapPosition = application::MapPosition::INVALID;
    bool m_showLocator = false;
    bool m_animateMapEnabled = false;
    mapmouse::SpectralBandsType m_valueType = mapmouse::SpectralBandsType::None;
    QVariantList m_spectralBandsData;
    bool placedFromOutside = true;
};

} // namespace tellan::controllers
