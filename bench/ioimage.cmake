if(TARGET ioimage)
  tillora_add_benchmark(ioimage_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/IoimageBench.cpp
                        LIBS ioimage tillora_testing opencv_core opencv_imgcodecs)
endif()
