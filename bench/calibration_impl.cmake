if(TARGET kwarel_calibration_impl)
  tillora_add_benchmark(calibration_impl_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_impl.cpp
    LIBS kwarel_calibration_impl tillora_testing OpenMP::OpenMP_CXX)
endif()
