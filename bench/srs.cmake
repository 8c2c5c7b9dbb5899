if(TARGET srs)
  tillora_add_benchmark(srs_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/srs_bench.cpp LIBS srs)
endif()
