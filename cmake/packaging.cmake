# Installing and packing the game: the icon drawn by the game's own art at build time, the
# install layout for Linux and the executable's form on Windows.
include(GNUInstallDirs)

if(WIN32)
  # A window of its own, no console beside it; messages reach a console the game was started
  # from (see platform/console).
  set_target_properties(borvash PROPERTIES WIN32_EXECUTABLE ON)
  # The icon is drawn by a tool of a native build (a cross build cannot run it).
  set(BORVASH_WINDOWS_ICON "" CACHE FILEPATH "An .ico file to put into borvash.exe")
  if(BORVASH_WINDOWS_ICON)
    enable_language(RC)
    file(WRITE ${CMAKE_BINARY_DIR}/borvash_icon.rc "1 ICON \"${BORVASH_WINDOWS_ICON}\"\n")
    target_sources(borvash PRIVATE ${CMAKE_BINARY_DIR}/borvash_icon.rc)
  endif()
endif()

set(BORVASH_ICON_SIZES 16 22 24 32 48 64 128 256)
if(NOT CMAKE_CROSSCOMPILING)
  add_executable(borvash_icon tools/icon/make_icon.cpp)
  target_link_libraries(borvash_icon PRIVATE borvash_art SDL2_image::SDL2_image SDL2::SDL2)

  set(icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
  set(icon_pngs)
  foreach(size IN LISTS BORVASH_ICON_SIZES)
    list(APPEND icon_pngs ${icon_dir}/${size}x${size}/apps/borvash.png)
  endforeach()
  add_custom_command(
    OUTPUT ${icon_pngs} ${CMAKE_BINARY_DIR}/icons/borvash.ico
    COMMAND borvash_icon ${icon_dir} ${BORVASH_ICON_SIZES} --ico ${CMAKE_BINARY_DIR}/icons/borvash.ico
    DEPENDS borvash_icon
    COMMENT "Drawing the icon")
  add_custom_target(borvash_icons ALL DEPENDS ${icon_pngs})
  install(DIRECTORY ${icon_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

install(TARGETS borvash RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/linux/borvash.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The two faces go with the game, so it finds them wherever it is installed; their licences
# go beside the other documents.
option(BORVASH_INSTALL_FONTS "Install copies of the fonts with the game" ON)
if(BORVASH_INSTALL_FONTS AND NOT WIN32)
  set(font_files
      /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
      /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
      /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
      /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  foreach(f IN LISTS font_files)
    if(EXISTS ${f})
      install(FILES ${f} DESTINATION ${CMAKE_INSTALL_DATADIR}/borvash/fonts)
    endif()
  endforeach()
  foreach(pkg fonts-comic-neue fonts-dejavu-core)
    if(EXISTS /usr/share/doc/${pkg}/copyright)
      install(FILES /usr/share/doc/${pkg}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}/fonts
              RENAME ${pkg}.copyright)
    endif()
  endforeach()
endif()

# The install itself, in a scratch prefix: layout, icons, and the installed game run from
# another folder finding its own fonts.
if(BORVASH_TESTS AND UNIX AND NOT CMAKE_CROSSCOMPILING)
  enable_testing()
  add_test(NAME install.a_scratch_prefix_runs_from_any_folder_with_its_fonts
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-install.sh ${CMAKE_BINARY_DIR})
endif()
