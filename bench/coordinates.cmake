if(TARGET coordinates)
  tillora_add_benchmark(coordinates_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/coordinates_bench.cpp LIBS coordinates)
endif()
