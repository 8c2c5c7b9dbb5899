if(TARGET domain_import)
  tillora_add_benchmark(import_scan_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/import_scan.cpp
    LIBS domain_import ioimage srs Qt6::Core)
  target_include_directories(import_scan_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()
