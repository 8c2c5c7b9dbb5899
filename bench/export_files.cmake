if(TARGET domain_export AND TARGET tillora_testing)
  tillora_add_benchmark(export_files_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/export_files.cpp
    LIBS domain_export tillora_testing GDAL::GDAL Qt6::Core)
endif()
