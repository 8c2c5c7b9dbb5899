if(TARGET imageio)
  tillora_add_benchmark(imageio_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/imageio.cpp LIBS imageio ioimage GDAL::GDAL)
endif()
