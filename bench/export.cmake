if(TARGET domain_export_testing)
  tillora_add_benchmark(export_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/export_bench.cpp
    LIBS domain_export domain_export_testing kwproject kwimage tillora_testing GDAL::GDAL Qt6::Gui)
endif()
