if(TARGET domain_kwsatellite)
  tillora_add_benchmark(kwsatellite_preview_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwsatellite_preview.cpp
                        LIBS domain_kwsatellite kwimage_display kwproject geometryio tillora_testing qtgenerics utils GDAL::GDAL
                             Qt6::Core)
endif()
