# How the workflows grow with the size of one flight: windows of 18, 40, 80 and 167 photos of
# $TILLORA_EXTRA_DATA/seneca, standard and accurate, with wall time, CPU time and peak memory of
# every pipeline state, beside COLMAP's CPU sparse reconstruction of the same subsets.
if(TARGET corvina_pipeline AND TARGET ioimage)
  tillora_add_benchmark(pipeline_scale SOURCES ${CMAKE_CURRENT_LIST_DIR}/pipeline_scale.cpp
    LIBS corvina_pipeline imageio image ioimage srs tillora_testing utils OpenMP::OpenMP_CXX)
  tillora_link_allocator(pipeline_scale)
endif()
