if(TARGET kwarel_calibration_impl)
  tillora_add_benchmark(calibration_impl_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_impl.cpp
    LIBS kwarel_calibration_impl tillora_testing OpenMP::OpenMP_CXX)
endif()

# The calibration entry beside COLMAP's whole run, the georeferencing and track services, and the
# worker pool beside Boost.Asio's.
if(TARGET kwarel_calibration_impl)
  tillora_add_benchmark(calibration_entry_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/calibration_entry.cpp
    LIBS kwarel_calibration_impl tillora_testing GDAL::GDAL OpenMP::OpenMP_CXX)
  target_include_directories(calibration_entry_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/packages/calibration/kwarel_calibration_impl/tests)
endif()
