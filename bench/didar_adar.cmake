# The magic tool: live classification of every cell, the merged-polygon result and the network
# features of a layer.
if(TARGET domain_didar_adar)
  tillora_add_benchmark(didar_adar_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/didar_adar.cpp
                        LIBS domain_didar_adar kwimage imageio ioimage infer Qt6::Gui GDAL::GDAL opencv_core)
  # The peer script and the stand-in network's maker are read from the source tree.
  target_compile_definitions(didar_adar_bench PRIVATE TILLORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
