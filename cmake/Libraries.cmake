find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(SDL2 REQUIRED)
find_package(CURL REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(Freetype REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Packaged REQUIRED IMPORTED_TARGET bullet harfbuzz icu-uc stb glesv2)
find_path(RecastHeaders Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only the engine may see.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RecastHeaders})
target_link_libraries(engine_libraries INTERFACE
    Threads::Threads SDL2::SDL2 CURL::libcurl Fontconfig::Fontconfig Freetype::Freetype
    nlohmann_json::nlohmann_json PkgConfig::Packaged Recast Detour)
