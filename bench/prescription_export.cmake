if(TARGET domain_targeted_operations)
  tillora_add_benchmark(prescription_export_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/prescription_export.cpp
                        LIBS domain_targeted_operations kwproject geometryio Qt6::Gui GDAL::GDAL)
  target_compile_definitions(prescription_export_bench PRIVATE
    TOPS_BENCH_ISOXML_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/prescription_export_isoxml.js"
    TOPS_BENCH_ISOXML_MODULES="${CMAKE_BINARY_DIR}/isoxml_check/node_modules")
endif()
