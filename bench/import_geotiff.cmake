if(TARGET domain_import)
  tillora_add_benchmark(import_geotiff_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/import_geotiff.cpp
    LIBS domain_import kwimage kwproject ioimage GDAL::GDAL Qt6::Core)
  target_include_directories(import_geotiff_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
