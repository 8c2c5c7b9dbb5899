if(TARGET kwarel_calibration_impl)
  tillora_add_benchmark(calibration_matching_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_matching.cpp
    LIBS kwarel_calibration_processing kwarel_calibration_features kwarel_calibration_impl tillora_testing opencv_core
         opencv_features2d opencv_calib3d OpenMP::OpenMP_CXX)
  target_include_directories(calibration_matching_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_impl/tests)
endif()
