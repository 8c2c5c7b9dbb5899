if(TARGET domain_zonation)
  tillora_add_benchmark(zonation_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/zonation.cpp
                        LIBS domain_zonation imageio kwimage_display GDAL::GDAL Qt6::Gui ${OpenCV_LIBS})
endif()
