# Bakes assets/ into share/frostwick/ beside the programs, and into the headers under baked/ that name every picture
# and sound, so that a misspelt name does not compile.

find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
find_file(GAME_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand /usr/share/fonts/TTF REQUIRED)

set(baked_files ${PROJECT_BINARY_DIR}/share/frostwick)
set(baked_headers ${PROJECT_BINARY_DIR}/baked)
# Keyed by content, so every preset shares it.
set(bake_cache ${PROJECT_SOURCE_DIR}/build/bake-cache)
if(DEFINED ENV{FROSTWICK_BAKE_CACHE})
    set(bake_cache $ENV{FROSTWICK_BAKE_CACHE})
endif()
set(bakers ${PROJECT_SOURCE_DIR}/scripts/bake)

file(GLOB sheets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/art/*/*.svg)
foreach(sheet ${sheets})
    cmake_path(REMOVE_EXTENSION sheet OUTPUT_VARIABLE name)
    set(stamp ${baked_headers}/${name}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        BYPRODUCTS ${baked_headers}/${name}.h
        COMMAND ${PYTHON} -B ${bakers}/art.py ${PROJECT_SOURCE_DIR}/assets/${sheet} --out ${baked_files}/${name}
                --cache ${bake_cache} --header ${baked_headers}/${name}.h --stamp ${stamp}
        DEPENDS assets/${sheet} ${bakers}/art.py ${bakers}/paints.py
        DEPFILE ${stamp}.d
        COMMENT "Baking ${sheet}"
        VERBATIM)
    list(APPEND stamps ${stamp})
endforeach()

file(GLOB recipes CONFIGURE_DEPENDS assets/sound/*.recipe)
add_custom_command(
    OUTPUT ${baked_headers}/sounds.stamp
    BYPRODUCTS ${baked_headers}/sounds.h
    COMMAND ${PYTHON} -B ${bakers}/sound.py ${recipes} --out ${baked_files}/sound --cache ${bake_cache}
            --header ${baked_headers}/sounds.h --stamp ${baked_headers}/sounds.stamp
    DEPENDS ${recipes} ${bakers}/sound.py
    COMMENT "Baking the sounds"
    VERBATIM)

configure_file(${GAME_FONT} ${baked_files}/font.ttf COPYONLY)
add_custom_target(assets ALL DEPENDS ${stamps} ${baked_headers}/sounds.stamp)
install(DIRECTORY ${baked_files} DESTINATION share)
