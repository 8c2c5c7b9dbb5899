# Map view frame time while panning over cached tiles, beside a QML Grid of Image elements
# showing the same tiles. Needs a display (run under Xvfb).
if(TARGET kwmapview)
  tillora_add_benchmark(kwmapview_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwmapview.cpp
                        LIBS kwmapview Qt6::Quick Qt6::Qml)
endif()
