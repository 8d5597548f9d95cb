find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d 2.4 REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image vorbisfile libpng libdeflate libzstd glesv2 freetype2 fribidi pugixml libzip libcurl libcrypto)
# Their -D and -pthread flags change nothing here, and would clash with the precompiled header.
set_target_properties(PkgConfig::EngineLibraries PROPERTIES INTERFACE_COMPILE_OPTIONS "")
