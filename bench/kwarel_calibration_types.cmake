if(TARGET kwarel_calibration_types)
  tillora_add_benchmark(kwarel_calibration_types_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwarel_calibration_types_bench.cpp
    LIBS kwarel_calibration_types)
endif()
