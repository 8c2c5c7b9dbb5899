if(TARGET ioimage)
  tillora_add_benchmark(ioimage_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/IoimageBench.cpp
                        LIBS ioimage tillora_testing opencv_core opencv_imgcodecs)
  # The same program with tcmalloc as the allocator, as the desktop program links it.
  tillora_add_benchmark(ioimage_bench_tcmalloc SOURCES ${CMAKE_CURRENT_LIST_DIR}/IoimageBench.cpp
                        LIBS ioimage tillora_testing opencv_core opencv_imgcodecs)
  tillora_link_allocator(ioimage_bench_tcmalloc)
endif()
