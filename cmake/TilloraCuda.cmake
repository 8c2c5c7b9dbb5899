# CUDA for the GPU kernels of the GPU compute library and the patch scores. CMake wants
# enable_language(CUDA) in the top directory common to the targets that use it, so the root reads
# this before the library folders. TILLORA_WITH_CUDA tells whether nvcc was found (and not
# disabled by TILLORA_DISABLE_CUDA); without it the GPU parts answer as with no device.
include(CheckLanguage)
if(NOT DEFINED CMAKE_CUDA_COMPILER AND EXISTS /usr/local/cuda/bin/nvcc)
  set(CMAKE_CUDA_COMPILER /usr/local/cuda/bin/nvcc)
endif()
set(TILLORA_WITH_CUDA OFF)
if(NOT TILLORA_DISABLE_CUDA)
  check_language(CUDA)
  if(CMAKE_CUDA_COMPILER)
    if(NOT DEFINED CMAKE_CUDA_ARCHITECTURES)
      # The oldest architecture the toolkit targets, as machine code and as PTX for newer GPUs.
      set(CMAKE_CUDA_ARCHITECTURES "75-real;75-virtual")
    endif()
    set(CMAKE_CUDA_RUNTIME_LIBRARY Static)
    set(CMAKE_CUDA_STANDARD_REQUIRED OFF)
    enable_language(CUDA)
    find_package(CUDAToolkit REQUIRED)
    set(TILLORA_WITH_CUDA ON)
  endif()
endif()
message(STATUS "CUDA kernels: ${TILLORA_WITH_CUDA}")
