if(TARGET sys)
  tillora_add_benchmark(sys_paths_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sys_paths.cpp LIBS sys)
endif()
