if(TARGET agIndexFiles AND TARGET agIndexFormula AND TARGET ioimage)
  tillora_add_benchmark(agIndex_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/agIndex.cpp
                        LIBS agIndexFiles agIndexFormula ioimage GDAL::GDAL)
endif()
