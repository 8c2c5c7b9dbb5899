if(TARGET domain_basemap_layer)
  tillora_add_benchmark(basemap_capture_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/basemap_capture.cpp
    LIBS domain_basemap_layer tillora_testing kwproject GDAL::GDAL Qt6::Core Qt6::Gui Qt6::Network)
  target_include_directories(basemap_capture_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/domain/basemap_layer/tests)
endif()
