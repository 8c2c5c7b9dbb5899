# Plant counting: cutting shared-dataset tiles and the per-pixel visibility check.
if(TARGET domain_plant_counting)
  tillora_add_benchmark(plant_counting_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/plant_counting.cpp
                        LIBS domain_plant_counting imageio ioimage Qt6::Gui GDAL::GDAL)
endif()
