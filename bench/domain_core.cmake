if(TARGET domain_core)
  tillora_add_benchmark(domain_core_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/domain_core.cpp LIBS domain_core)
endif()
