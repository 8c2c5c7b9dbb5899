if(TARGET kwarel_calibration_impl)
  tillora_add_benchmark(calibration_tracks_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_tracks.cpp
    LIBS kwarel_calibration_impl kwarel_calibration_processing OpenMP::OpenMP_CXX)
  target_include_directories(calibration_tracks_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_impl/tests)
endif()
