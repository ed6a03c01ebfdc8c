# The libraries, all from Debian's packages (scripts/packages.txt).

find_package(PkgConfig REQUIRED)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet-float64 openal freetype2 cairo sqlite3 libcurl)

# Debian ships no package description for these.
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)
