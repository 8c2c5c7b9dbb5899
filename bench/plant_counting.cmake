# Plant counting: cutting shared-dataset tiles and the per-pixel visibility check.
if(TARGET domain_plant_counting)
  tillora_add_benchmark(plant_counting_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/plant_counting.cpp
                        LIBS domain_plant_counting imageio ioimage Qt6::Gui GDAL::GDAL)
endif()
# Uploading a 750-tile dataset to loopback stand-ins of the dataset service and object storage.
if(TARGET domain_plant_counting AND TARGET tillora_testing)
  tillora_add_benchmark(plant_counting_upload_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/plant_counting_upload.cpp
                        LIBS domain_plant_counting tillora_testing Qt6::Gui)
endif()
