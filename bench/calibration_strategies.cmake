if(TARGET kwarel_calibration_impl)
  tillora_add_benchmark(calibration_strategies_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_strategies.cpp
    LIBS kwarel_calibration_processing kwarel_calibration_features kwarel_calibration_impl kwarel_calibration_imageprocessing
         tillora_testing opencv_core
         opencv_imgproc opencv_imgcodecs GDAL::GDAL OpenMP::OpenMP_CXX)
  target_include_directories(calibration_strategies_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_processing/tests
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_impl/tests)
endif()
