if(TARGET domain_targeted_operations)
  tillora_add_benchmark(targeted_operations_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/targeted_operations.cpp
                        LIBS domain_targeted_operations Qt6::Gui ${OpenCV_LIBS} domain_core GDAL::GDAL)
endif()
