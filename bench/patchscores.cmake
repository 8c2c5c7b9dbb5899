# Patch-score kernels (every instruction-set variant beside the scalar reference), batches, the
# halving and the soft rank filter, each beside its OpenCV peer in the same run.
if(TARGET patchscores)
  tillora_add_benchmark(patchscores_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/patchscores.cpp
                        LIBS patchscores ${OpenCV_LIBS} OpenMP::OpenMP_CXX)
endif()
