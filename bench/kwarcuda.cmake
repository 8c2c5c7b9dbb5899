# Host references of the GPU compute library beside OpenCV's CPU equivalents on the same data.
if(TARGET kwarcuda_core)
  tillora_add_benchmark(kwarcuda_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/kwarcuda.cpp LIBS kwarcuda_core ${OpenCV_LIBS})
endif()
