include(GNUInstallDirs)

# The game finds its data beside the program, so both go into one folder and the command is a link to it.
set(home lib/ringlets)
install(TARGETS ringlets RUNTIME DESTINATION ${home})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data DESTINATION ${home} PATTERN ".*" EXCLUDE)
file(CREATE_LINK ../${home}/ringlets ${PROJECT_BINARY_DIR}/ringlets-link SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/ringlets-link DESTINATION bin RENAME ringlets)

install(FILES packaging/ringlets.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/art/app/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ringlets.svg)

# The fonts and the instrument sounds travel with the game, and so must their licences.
set(notices ${CMAKE_INSTALL_DATADIR}/doc/ringlets)
install(FILES docs/credits.md DESTINATION ${notices})
foreach(package fonts-quicksand fonts-noto-core fonts-wqy-microhei fluidr3mono-gm-soundfont)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${notices} RENAME ${package}.txt OPTIONAL)
endforeach()
