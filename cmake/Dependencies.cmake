# The libraries that we call; packages.txt names the Debian package of each.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PNG REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SdlMixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(RapidJson REQUIRED IMPORTED_TARGET RapidJSON)
