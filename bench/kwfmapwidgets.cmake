# The scene-graph map items' CPU work beside GEOS and Boost.Geometry on the same data: the 100
# Danish fields turned into node buffers beside GEOS triangulation and validity, one vertex drag
# on the largest field beside GEOS triangulating it, and one pan over 100,000 points beside an
# R-tree box query of the same view. Needs the shared data folder (../shared/data).
if(TARGET kwfmapwidgets)
  find_package(GEOS 3.11 CONFIG REQUIRED)
  tillora_add_benchmark(kwfmapwidgets_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwfmapwidgets.cpp
                        LIBS kwfmapwidgets GEOS::geos_c GDAL::GDAL tillora_testing Boost::headers)
  target_include_directories(kwfmapwidgets_bench PRIVATE ${CMAKE_SOURCE_DIR}/qml/widgets/tests)
endif()
