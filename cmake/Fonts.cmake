# Copies the faces that src/engine/text/Font.cpp names from the system into the data folder.
foreach(face Quicksand-Bold.ttf NotoSans-Bold.ttf NotoSansArabic-Bold.ttf wqy-microhei.ttc)
    find_file(FONT_${face} ${face} REQUIRED PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand noto wqy)
    configure_file(${FONT_${face}} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data/fonts/${face} COPYONLY)
endforeach()
