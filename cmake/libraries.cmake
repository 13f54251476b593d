find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(DEBIAN REQUIRED IMPORTED_TARGET
  sdl2 glesv2 egl freetype2 libunibreak
  libavcodec libavformat libavutil libswresample libswscale
  libcurl simdjson pugixml libzip libcrypto libssl zlib re2 cpp-httplib sqlite3
  gumbo spdlog fmt libbrotlidec)
# The picture decoders and encoder, whose headers are in the system's own folder.
pkg_check_modules(DECODERS REQUIRED libpng libjpeg)
list(APPEND DEBIAN_LINK_LIBRARIES ${DECODERS_LINK_LIBRARIES})
find_library(LITEHTML_LIBRARY NAMES liblitehtml.a litehtml REQUIRED)
find_path(LITEHTML_INCLUDE litehtml.h PATH_SUFFIXES litehtml REQUIRED)

# FFmpeg, libcurl and libzip are opened while the game runs: see src/platform/media/ffmpeg.h,
# src/platform/io/curl.h and src/platform/io/zip_functions.h; the tests and benchmarks that write
# archives link libzip. The log's library and the formatting library are compiled from their
# headers: see src/foundation/log.cpp and src/foundation/format_build.cpp.
set(ZIP_LIBRARY ${DEBIAN_LINK_LIBRARIES})
list(FILTER ZIP_LIBRARY INCLUDE REGEX "/libzip\\.so$")
# The HTTP library, with the TLS and compression libraries that it brings, is linked only into the
# server's own shared object, which the server opens as it starts (server/core/http_library.h), and
# into the tests that stand up servers of their own.
set(HTTP_LIBRARY ${DEBIAN_LINK_LIBRARIES})
list(FILTER HTTP_LIBRARY INCLUDE REGEX "/libcpp-httplib\\.so$")
list(FILTER DEBIAN_LINK_LIBRARIES EXCLUDE REGEX
     "/lib(av|sw)[a-z]+\\.so$|/lib(curl|zip|cpp-httplib)\\.so$|/lib(spdlog|fmt)\\.so$")

# Each shared library costs every start its own symbols' lookups, before the window can open. Those
# that nothing else loaded at start needs, and that come as archives too, are linked in; the font
# library's archive takes its decompressor from the shared library that the HTTP library loads.
set(linked)
foreach(library IN LISTS DEBIAN_LINK_LIBRARIES)
  string(REGEX REPLACE "/lib(sqlite3|gumbo|pugixml|re2|jpeg|freetype|png16)\\.so$" "/lib\\1.a" archive
                       "${library}")
  if(EXISTS "${archive}")
    list(APPEND linked "${archive}")
  else()
    list(APPEND linked "${library}")
  endif()
endforeach()
set(DEBIAN_LINK_LIBRARIES ${linked})

add_library(libraries INTERFACE)
target_include_directories(libraries SYSTEM INTERFACE ${DEBIAN_INCLUDE_DIRS} ${LITEHTML_INCLUDE})
target_link_libraries(libraries INTERFACE ${DEBIAN_LINK_LIBRARIES} ${LITEHTML_LIBRARY} Threads::Threads)

# Of the flags that the libraries ask for, only the definitions suit our precompiled header.
list(FILTER DEBIAN_CFLAGS_OTHER INCLUDE REGEX "^-D")
target_compile_options(libraries INTERFACE ${DEBIAN_CFLAGS_OTHER})

# The script interpreter, compiled from Debian's source with the hooks that stop a script.
find_path(DUKTAPE_SOURCE duktape.c PATHS /usr/share/duktape REQUIRED)
add_library(duktape STATIC src/platform/web/duktape_build.c)
target_include_directories(duktape SYSTEM PRIVATE ${DUKTAPE_SOURCE})
target_compile_options(duktape PRIVATE -O1 -w -fPIE -fno-sanitize=all)
target_link_libraries(libraries INTERFACE $<LINK_ONLY:duktape>)
