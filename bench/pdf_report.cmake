if(TARGET domain_export_testing)
  tillora_add_benchmark(pdf_report_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/pdf_report.cpp
    LIBS domain_export domain_export_testing kwproject kwimage tillora_testing GDAL::GDAL Qt6::Gui)
endif()
