if(TARGET stitching)
  find_package(OpenCV 4.6 REQUIRED COMPONENTS core)
  find_package(TBB REQUIRED)
  tillora_add_benchmark(stitching_core_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/stitching_core.cpp
    LIBS stitching image geocamera coordinates ioimage radiometry corvina_bundle utils tillora_testing GDAL::GDAL
      opencv_core TBB::tbb)
endif()
