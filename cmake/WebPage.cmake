# The game as a page: yontaku.js and yontaku.wasm, our own index.html around them, the bundled
# questions and the font cut down to the characters a question file can hold, staged in site/ and
# zipped as yontaku-<version>-web.zip (packaging/web/make-site). Any static web server serves it.

# The game's waits block in loops of their own, as on the desktop: Asyncify lets them give the
# browser its thread back while they sleep. The page reads the exit status of a game that
# stopped on an error, and keeps the player's files in IndexedDB.
target_link_options(yontaku PRIVATE -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1
                    -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web -sINITIAL_MEMORY=33554432)
# SDL's audio for the browser calls two of emscripten's JavaScript helpers that only emscripten's
# own SDL port asks the linker for: the one that resumes the sound on the first key, click or tap
# (browsers start it suspended), and the one that calls the audio callback.
# Their names begin with "$", which the build's shell would expand: emcc reads them from a file.
set(sdl_audio_helpers ${CMAKE_BINARY_DIR}/generated/sdl-audio-helpers.txt)
file(WRITE ${sdl_audio_helpers} "$autoResumeAudioContext\n$dynCall\n")
target_link_options(yontaku PRIVATE -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_audio_helpers})
# Asyncify must assume that every call through a pointer may lead to a wait. FreeType, SDL_ttf,
# SDL_mixer and the code page 932 table never call back into the game, so none of them is ever
# on the stack while it sleeps: left as they are, they make the download 18 KB smaller.
target_link_options(yontaku PRIVATE
                    "-sASYNCIFY_REMOVE=['FT_*','ft_*','TT_*','tt_*','sfnt_*','TTF_*','Mix_*','Cp932*']")
# The tool runs on the build machine, where it scrambles the bundled questions.
yontaku_web_node_program(yontaku-quizdata)

find_program(PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(ZIP zip NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(YONTAKU_WEB_FONT ${YONTAKU_WEB_FONT_FILE} PATHS /usr/share/fonts/truetype/bizud-gothic
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(font_chars ${CMAKE_BINARY_DIR}/generated/font-characters.txt)
set(web_font ${CMAKE_BINARY_DIR}/${YONTAKU_WEB_FONT_FILE})
add_custom_command(OUTPUT ${font_chars}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${YONTAKU_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/font-characters ${font_chars}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/font-characters ${CMAKE_SOURCE_DIR}/tools/web/glibc_cp932.py
  VERBATIM)
# Hinting and the vertical metrics that it may measure against stay, so that the glyphs come out
# as the desktop draws them from the whole face. Glyph substitutions go: SDL_ttf draws one
# character's own glyph at a time and never looks at them.
add_custom_command(OUTPUT ${web_font}
  COMMAND ${PYFTSUBSET} ${YONTAKU_WEB_FONT} --unicodes-file=${font_chars} --output-file=${web_font}
          --drop-tables+=meta,GSUB --layout-features=
  DEPENDS ${font_chars} ${YONTAKU_WEB_FONT}
  COMMENT "Cutting BIZ UDGothic Bold down to JIS X 0208, ASCII and the half-width katakana"
  VERBATIM)

set(YONTAKU_WEB_ZIP ${CMAKE_BINARY_DIR}/yontaku-${PROJECT_VERSION}-web.zip)
file(GLOB page_inputs ${CMAKE_SOURCE_DIR}/packaging/web/*)
add_custom_command(
  OUTPUT ${YONTAKU_WEB_ZIP} ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND ${CMAKE_SOURCE_DIR}/packaging/web/make-site ${CMAKE_BINARY_DIR} ${YONTAKU_WEB_DEPS}
          VERSION=${PROJECT_VERSION} GAME_TITLE=${YONTAKU_GAME_TITLE} QUESTION_FILE=${YONTAKU_QUESTION_FILE_NAME}
          PICTURE_WIDTH=${YONTAKU_PICTURE_WIDTH} PICTURE_HEIGHT=${YONTAKU_PICTURE_HEIGHT}
          ANSWER_WINDOW_MS=${YONTAKU_ANSWER_WINDOW_MS} PLAYER_FOLDER=${YONTAKU_USER_FOLDER}
          BUNDLE_FOLDER=${YONTAKU_WEB_BUNDLE_FOLDER} BUNDLED_QUESTIONS=${YONTAKU_BUNDLED_QUESTIONS}
          BUNDLED_SOUNDS=${YONTAKU_BUNDLED_SOUNDS} FONT_FILE=${YONTAKU_WEB_FONT_FILE}
  DEPENDS yontaku ${CMAKE_BINARY_DIR}/quizdata.dat ${web_font} ${page_inputs} ${YONTAKU_SOUND_FILES}
          ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/data/LICENSE
  COMMENT "Making the page and its zip"
  VERBATIM)
add_custom_target(web-page ALL DEPENDS ${YONTAKU_WEB_ZIP})
# quizdata.dat is made by its own target only, as in the other builds.
add_dependencies(web-page quizdata sounds)
