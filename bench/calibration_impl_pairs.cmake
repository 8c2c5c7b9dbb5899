if(TARGET kwarel_calibration_impl)
  tillora_add_benchmark(calibration_impl_pairs_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_impl_pairs.cpp
    LIBS kwarel_calibration_impl kwarel_calibration_imageprocessing tillora_testing opencv_core opencv_flann OpenMP::OpenMP_CXX)
endif()
