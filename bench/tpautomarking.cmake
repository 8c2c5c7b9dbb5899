if(TARGET kwarel_calibration_tpautomarking)
  tillora_add_benchmark(tpautomarking_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tpautomarking.cpp
    LIBS kwarel_calibration_tpautomarking tillora_testing Ceres::ceres OpenMP::OpenMP_CXX
         opencv_core opencv_imgproc opencv_imgcodecs opencv_video)
  target_include_directories(tpautomarking_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_tpautomarking/tests)
endif()
