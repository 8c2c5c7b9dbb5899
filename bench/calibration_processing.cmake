if(TARGET kwarel_calibration_processing)
  tillora_add_benchmark(calibration_processing_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_processing.cpp
    LIBS kwarel_calibration_processing kwarel_calibration_types kwarel_calibration_ioutils OpenMP::OpenMP_CXX
         opencv_core opencv_calib3d)
  target_include_directories(calibration_processing_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_processing/tests)
endif()
