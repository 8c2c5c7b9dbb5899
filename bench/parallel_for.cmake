# The item loop of the engine (one item at a time under one lock, progress before each item)
# beside an OpenMP schedule(dynamic, 1) loop over the same items.
if(TARGET utils)
  tillora_add_benchmark(parallel_for_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/parallel_for.cpp
                        LIBS utils OpenMP::OpenMP_CXX)
endif()
