# Raster display beside its peers in the same run: window reads with conversion against GDAL
# RasterIO, display conversions against OpenCV, overview builds against gdaladdo and grid
# statistics against gdalwarp.
if(TARGET kwimage_display)
  tillora_add_benchmark(kwmap_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwmap.cpp
                        LIBS kwimage_display kwimage agIndex imageio GDAL::GDAL opencv_core opencv_imgproc)
endif()
