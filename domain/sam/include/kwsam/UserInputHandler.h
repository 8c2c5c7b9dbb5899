#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "kwproject/services/MapItemPicker.h"

namespace kwsam {

class SegmentationSubsetsManager;

// Clicks and keys of the segmentation tool: left click adds a positive prompt, right click or
// Shift+left click a negative one, Tab finishes the object, Ctrl+Tab subtracts it, Ctrl+Z undoes,
// 1 and 2 enlarge and shrink it, holding Space hides the segments. GUI thread only.
class UserInputHandler : public QObject, public MapItemPickerListener {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Only creatable in c++")
  Q_PROPERTY(bool segmentsVisible READ segmentsVisible NOTIFY segmentsVisibleChanged)
public:
  // picker: the project's map item picker; null registers with nothing.
  UserInputHandler(MapItemPicker* picker, std::shared_ptr<SegmentationSubsetsManager> subsetsManager);
  ~UserInputHandler() override;

  bool segmentsVisible() const { return visible; }

  Q_INVOKABLE void setMaxDistanceForSimplification(double maxDistance);
  Q_INVOKABLE void onTabKeyClicked();
  Q_INVOKABLE void onCtrlZKeyClicked();
  Q_INVOKABLE void onNumberOneKeyClicked();
  Q_INVOKABLE void onNumberTwoKeyClicked();

  bool onClick(application::MapPosition mapPosition, double zoomLevel, const QGeoCoordinate& point,
               int mouseButton) override;
  bool onClickCtrlPressed(application::MapPosition, double, const QGeoCoordinate&, int) override { return false; }
  bool onDoubleClick(double, const QGeoCoordinate&) override { return false; }
  bool onPositionChanged(double, const QGeoCoordinate&) override { return false; }

  void updateEnabled();
  // Grows (positive) or shrinks the current object by a number of the selected layer's pixels.
  void resizeCurrentObject(int pixels);

signals:
  void mouseLeftButtonClicked();
  void mouseRightButtonClicked();
  void ctrlZClicked();
  void tabClicked();
  void oneClicked();
  void twoClicked();
  void ctrlSpaceClicked();
  void segmentsVisibleChanged();
  void maxDistanceForSimplificationChanged(double maxDistance);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The project's picker goes with the project, which the program may close before the tool
  // lets this handler go (quitting while an outline is open).
  QPointer<MapItemPicker> picker;
  std::shared_ptr<SegmentationSubsetsManager> subsetsManager;
  bool enabled = true;
  bool shiftPressed = false;
  bool visible = true;
};

}  // namespace kwsam
