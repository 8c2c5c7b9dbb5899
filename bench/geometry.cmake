# Vector geometry files and measurements, and the spatial indexes with the label layout.
if(TARGET geometryio)
  tillora_add_benchmark(geometry_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/geometry.cpp
                        LIBS geometryio utils GDAL::GDAL)
endif()
if(TARGET spatial)
  tillora_add_benchmark(geometry_spatial_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/geometry_spatial.cpp LIBS spatial)
endif()
# Trimming needs the raster I/O and the polygon rasterisation.
if(TARGET geometryio AND TARGET imageio AND TARGET agIndex)
  tillora_add_benchmark(geometry_trim_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/geometry_trim.cpp
                        LIBS geometryio coordinates GDAL::GDAL)
endif()
