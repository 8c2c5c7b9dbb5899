# Vector geometry files and measurements, and the spatial indexes with the label layout.
if(TARGET geometryio)
  tillora_add_benchmark(geometry_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp
                        LIBS geometryio utils GDAL::GDAL)
endif()
if(TARGET spatial)
  tillora_add_benchmark(geometry_spatial_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/geometry_spatial.cpp LIBS spatial)
endif()
