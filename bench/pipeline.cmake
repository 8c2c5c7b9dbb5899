# Whole pipeline runs on a photo folder as the processing worker drives them (standard,
# detailed_dsm, accurate), with the allocator that hands free memory back between heavy states;
# bench/pipeline_colmap.sh times COLMAP's CPU sparse reconstruction on the same photos.
if(TARGET corvina_pipeline AND TARGET ioimage)
  tillora_add_benchmark(pipeline_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/pipeline_bench.cpp
    LIBS corvina_pipeline ioimage srs tillora_testing utils)
  tillora_link_allocator(pipeline_bench)
endif()
