# The installed libraries, each as a target lib::<name>. tools/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)

set(JAVA_HOME /usr/lib/jvm/default-java CACHE PATH "The JDK whose jni.h, JVM and compiler are used")
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java REQUIRED COMPONENTS Development)

# Their compile flags are left out: one differing macro would invalidate the shared precompiled header.
function(tarnvale_find name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED)
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

tarnvale_find(curl libcurl)
tarnvale_find(freetype freetype2)
tarnvale_find(gles glesv2)
tarnvale_find(httplib cpp-httplib)
tarnvale_find(json jsoncpp)
tarnvale_find(md libmd)
tarnvale_find(sdl sdl2)
tarnvale_find(sdl_image SDL2_image)
tarnvale_find(sdl_mixer SDL2_mixer)
tarnvale_find(sodium libsodium)
tarnvale_find(tinyxml tinyxml)
tarnvale_find(zip libzip)
tarnvale_find(zlib zlib)

# These macros decide the layout of the library's classes, so its users must see them too.
target_compile_options(lib::httplib INTERFACE ${httplib_CFLAGS_OTHER})
