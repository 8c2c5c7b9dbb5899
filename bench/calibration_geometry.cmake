if(TARGET kwarel_calibration_imagerelation)
  tillora_add_benchmark(calibration_geometry_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_geometry.cpp
    LIBS kwarel_calibration_imagerelation kwarel_calibration_optimization opengv Ceres::ceres OpenMP::OpenMP_CXX
         opencv_core opencv_calib3d)
  target_include_directories(calibration_geometry_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_imagerelation/tests
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_optimization/tests)
endif()
