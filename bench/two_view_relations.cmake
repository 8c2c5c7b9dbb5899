if(TARGET kwarel_calibration_imagerelation)
  tillora_add_benchmark(two_view_relations_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/two_view_relations.cpp
    LIBS kwarel_calibration_imagerelation kwarel_calibration_optimization opengv Ceres::ceres
         opencv_core opencv_calib3d)
  target_include_directories(two_view_relations_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_imagerelation/tests)
endif()
