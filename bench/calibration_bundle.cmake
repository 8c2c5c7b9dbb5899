if(TARGET kwarel_calibration_bundle)
  tillora_add_benchmark(calibration_bundle_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_bundle.cpp
    LIBS kwarel_calibration_bundle kwarel_calibration_optimization kwarel_calibration_types kwarel_calibration_ioutils
         tillora_testing Ceres::ceres OpenMP::OpenMP_CXX)
  target_include_directories(calibration_bundle_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_bundle/tests
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_bundle/src)
endif()
