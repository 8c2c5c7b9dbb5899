# The map gesture area's cost per input event beside Qt Quick's DragHandler, PinchHandler and
# WheelHandler moving an item on the same event stream, and the frame time of a flick beside the
# same coordinate animation run on the map's centre alone. Needs a display for the flick (Xvfb).
if(TARGET GeoGestures)
  tillora_add_benchmark(geogestures_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/geogestures.cpp
                        LIBS GeoGestures kwmapview Qt6::Quick Qt6::Qml Qt6::Test Qt6::Positioning)
endif()
