if(TARGET geocamera)
  tillora_add_benchmark(geocamera_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/geocamera_bench.cpp LIBS geocamera)
endif()
