# The browser build (scripts/build-web.sh): borvash.js, borvash.wasm and borvash.data (the
# fonts), for the page in web/ to load.
set(BORVASH_WEB_FONTS
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
    /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    CACHE STRING "Font files packed with the browser build")

set_target_properties(borvash PROPERTIES SUFFIX ".js")
# SDL's sound starts its audio context through these JavaScript helpers, which are not linked
# on their own. Their names start with "$", which a file keeps out of the build tools' way.
file(WRITE ${CMAKE_BINARY_DIR}/web_library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(web_link_options
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sMAX_WEBGL_VERSION=2
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web_library_funcs.json
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    -lidbfs.js
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js")
# The game looks for its fonts in "fonts" beside the program, which is / in a page.
foreach(f IN LISTS BORVASH_WEB_FONTS)
  get_filename_component(name ${f} NAME)
  list(APPEND web_link_options "SHELL:--preload-file ${f}@/fonts/${name}")
endforeach()
target_link_options(borvash PRIVATE ${web_link_options})
set_property(TARGET borvash APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/pre.js
  ${BORVASH_WEB_FONTS})
