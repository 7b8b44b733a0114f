# The installed game: GNU layout, desktop entry, icons, AppStream metadata, manual pages, and the
# Debian package that CPack makes from the same install rules.
include(GNUInstallDirs)

set(YONTAKU_APP_ID io.github.yontaku.Yontaku)
set(YONTAKU_MAINTAINER "Yontaku maintainers <maintainers@users.noreply.c-seed-cba47b97.example>")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

# The icon is drawn by hand as SVG and rendered at the sizes desktops ask for.
set(icon_svg ${CMAKE_SOURCE_DIR}/packaging/yontaku.svg)
set(generated)
foreach(size 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/yontaku.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${icon_svg} -o ${png}
    DEPENDS ${icon_svg} VERBATIM)
  list(APPEND generated ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The documents that name the version are made from templates with the version of project().
foreach(doc man/yontaku.6 man/yontaku-quizdata.1 man/ja/yontaku.6 man/ja/yontaku-quizdata.1 changelog
            ${YONTAKU_APP_ID}.metainfo.xml)
  configure_file(packaging/${doc}.in ${CMAKE_BINARY_DIR}/packaging/${doc} @ONLY)
endforeach()

# Manual pages and the changelog are compressed without a time stamp, so builds are repeatable.
function(yontaku_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source})
  set(generated ${generated} ${output} PARENT_SCOPE)
endfunction()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man/ja)
foreach(page yontaku.6 yontaku-quizdata.1)
  string(REGEX MATCH "[0-9]$" section ${page})
  yontaku_gzip(${CMAKE_BINARY_DIR}/packaging/man/${page} ${CMAKE_BINARY_DIR}/man/${page}.gz)
  yontaku_gzip(${CMAKE_BINARY_DIR}/packaging/man/ja/${page} ${CMAKE_BINARY_DIR}/man/ja/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  install(FILES ${CMAKE_BINARY_DIR}/man/ja/${page}.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man${section})
endforeach()
yontaku_gzip(${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/changelog.gz)

# The documents go into one folder, compressed as Debian compresses them (all but the copyright
# and the pictures); the README's links are rewritten to point at them there.
set(doc_dir ${CMAKE_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${doc_dir})
add_custom_command(OUTPUT ${doc_dir}/README.md
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/README.md -DOUTPUT=${doc_dir}/README.md
          -P ${CMAKE_SOURCE_DIR}/cmake/InstalledReadme.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/cmake/InstalledReadme.cmake VERBATIM)
set(installed_docs ${doc_dir}/README.md.gz)
yontaku_gzip(${doc_dir}/README.md ${doc_dir}/README.md.gz)
foreach(doc architecture.md question-file.md questions.md behaviour.md sounds.md windows.md web.md)
  yontaku_gzip(${CMAKE_SOURCE_DIR}/docs/${doc} ${doc_dir}/${doc}.gz)
  list(APPEND installed_docs ${doc_dir}/${doc}.gz)
endforeach()
add_custom_target(install_files ALL DEPENDS ${generated})

# Debian puts games and their tools in /usr/games: the package sets yontaku_game_dir, a plain
# install keeps bin. Both lie one level below the prefix, so the way to the questions is the same.
install(CODE [[if(NOT yontaku_game_dir)
  set(yontaku_game_dir bin)
endif()]])
install(TARGETS yontaku yontaku-quizdata RUNTIME DESTINATION "\${yontaku_game_dir}")
install(FILES ${CMAKE_BINARY_DIR}/quizdata.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/yontaku)
install(FILES ${YONTAKU_SOUND_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/yontaku/sounds)
# The table an author starts from, opened by a double-click in a spreadsheet program.
install(FILES data/template.csv data/template.tsv DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES packaging/${YONTAKU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${YONTAKU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${installed_docs} packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz
              docs/title.png docs/question.png docs/judgement.png docs/results.png
              docs/extras-judgement.png docs/extras-results.png docs/extras-review.png docs/extras-settings.png
              docs/extras-review-question.png docs/extras-records.png docs/extras-title.png
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `cpack -G DEB` in the build folder makes yontaku_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME yontaku)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${YONTAKU_MAINTAINER})
set(CPACK_PACKAGE_VENDOR "The Yontaku developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_CUSTOM_INSTALL_VARIABLES yontaku_game_dir=games)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${YONTAKU_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game draws every text in a fixed-pitch Japanese face; any of these gives it one. SDL_mixer
# plays the extras mode's sounds; the game loads it only then, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-morisawa-bizud-gothic | fonts-ipafont-gothic | fonts-noto-cjk, libsdl2-mixer-2.0-0 (>= 2.6)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[four-choice quiz game against four computer players
Yontaku is a quiz game for the desktop with a Japanese interface. You
answer ten four-choice questions against four computer players; each
question stays open for ten seconds, and a correct answer earns more
points the sooner it comes. The package also holds yontaku-quizdata,
which turns a question table into a question file the game plays.]=])
include(CPack)
