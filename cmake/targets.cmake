set(HOMETIDE_OPTIONS
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-missing-designated-field-initializers -Wno-missing-braces
    -Wno-deprecated-declarations  # std::stable_sort trips it inside the standard library
    "SHELL:-Xclang -fno-pch-timestamp")

# Every target shares this one precompiled header.
add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_compile_options(precompiled PRIVATE ${HOMETIDE_OPTIONS} -pthread)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# Gives a target the project's warnings, include root and precompiled header.
function(hometide_configure target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${HOMETIDE_OPTIONS} -pthread)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Collects the sources below a folder, less those that match a pattern.
function(hometide_sources result folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# hometide_library(name [EXCLUDE regex] [USES layers...] [PACKAGES pkg-config names...])
# Makes a library of all sources below the current folder. Its packages stay private to it.
function(hometide_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "USES;PACKAGES" ${ARGN})
  hometide_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} EXCLUDE ${ARG_EXCLUDE})
  add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  hometide_configure(${name})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  if(ARG_PACKAGES)
    pkg_check_modules(${name}_packages REQUIRED ${ARG_PACKAGES})
    # Their macros are left out: some contradict the precompiled header.
    target_include_directories(${name} SYSTEM PRIVATE ${${name}_packages_INCLUDE_DIRS})
    target_link_libraries(${name} PRIVATE ${${name}_packages_LINK_LIBRARIES})
  endif()
endfunction()
