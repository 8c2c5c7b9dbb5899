# Surface model: the DSM of a real surface's half-set beside gdal_grid (inverse distance, linear) and
# gdal_fillnodata.py on the same points and grid, the spatial sort and triangulations beside the
# geometry library's, the guided filter beside OpenCV's ximgproc guided filter and the median
# smoothing beside cv::medianBlur.
if(TARGET dsm)
  find_package(OpenCV 4.6 REQUIRED COMPONENTS core imgproc ximgproc)
  tillora_add_benchmark(dsm_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/dsm.cpp
                        LIBS dsm tillora_testing GDAL::GDAL ${OpenCV_LIBS} OpenMP::OpenMP_CXX)
endif()
