# Every dependency is a Debian 12 package; tools/packages.txt lists them.
foreach(package fmt glm pugixml nlohmann_json date OpenSSL SQLiteCpp CLI11 GTest benchmark PkgConfig)
    find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer pangocairo fontconfig librsvg-2.0 libcurl)
pkg_check_modules(Unicode REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
