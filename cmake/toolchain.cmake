if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 miscompiles the coroutines that this game is written in. "
                      "Build with clang 19: run ./play, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -gline-tables-only")
# Each function and datum in a section of its own, so that the linker can drop those that nothing
# uses and fold identical ones: the code that a run maps, page by page, takes less memory.
set(CMAKE_CXX_FLAGS_RELEASE "-ffunction-sections -fdata-sections -O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-ffunction-sections -fdata-sections -O3 -DNDEBUG")

# clang 19 finds deprecated declarations inside libstdc++ 12's own stable_sort.
add_compile_options(-Wall -Wextra -Werror -Wno-deprecated-declarations
                    -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -Wl,--as-needed)
if(NOT MERIDIAN_DEV)
  # Folds only functions whose address nothing takes.
  add_link_options(-Wl,--gc-sections -Wl,--icf=safe)
endif()
include_directories(src .)

if(MERIDIAN_DEV)
  add_compile_definitions(MERIDIAN_DEV _GLIBCXX_ASSERTIONS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-sanitize=vptr,function,alignment,null,pointer-overflow
                      -fno-omit-frame-pointer -fdebug-compilation-dir=.)
  add_link_options(-fsanitize=address,undefined)
endif()

# Relative paths and a header checksum of our own let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(MERIDIAN_DEV)
  set(header ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
else()
  set(header ${PROJECT_SOURCE_DIR}/cmake/precompiled_engine.h)
endif()
set(MERIDIAN_PCH ${PROJECT_BINARY_DIR}/precompiled.pch)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
separate_arguments(type_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
get_directory_property(options COMPILE_OPTIONS)
get_directory_property(definitions COMPILE_DEFINITIONS)
list(TRANSFORM definitions PREPEND -D)
file(RELATIVE_PATH root ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set(precompile ${CMAKE_CXX_COMPILER} -std=c++20 ${type_flags} ${options} ${definitions} -fPIE
    -I${root}src -I${root} -x c++-header -)
if(MERIDIAN_DEV)
  file(SHA256 ${header} checksum)
  file(CONFIGURE OUTPUT ${MERIDIAN_PCH}.sum CONTENT "${checksum}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
else()
  set(write_checksum COMMAND ${precompile} -Wno-unused-command-line-argument -E -P -dD < ${header}
                     | sha256sum > ${MERIDIAN_PCH}.sum)
endif()
add_custom_command(
  OUTPUT ${MERIDIAN_PCH}
  ${write_checksum}
  COMMAND ${precompile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
          -MD -MF ${MERIDIAN_PCH}.d -o ${MERIDIAN_PCH} < ${header}
  DEPENDS ${header}
  DEPFILE ${MERIDIAN_PCH}.d
  COMMENT "Precompiling the library headers")
add_custom_target(precompiled DEPENDS ${MERIDIAN_PCH})

function(meridian_precompile target)
  add_dependencies(${target} precompiled)
  target_compile_options(${target} PRIVATE -fPIE "SHELL:-include-pch precompiled.pch")
  get_target_property(sources ${target} SOURCES)
  if(NOT MERIDIAN_DEV)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${MERIDIAN_PCH})
  endif()
endfunction()
