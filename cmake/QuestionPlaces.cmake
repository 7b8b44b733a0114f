# Where the game looks for quizdata.dat when no file is named, besides its own folder: the
# player's own folder as the system's rules name it (and where it lies when the environment says
# nothing), the folder of the extras' settings, and the bundled files (questions, sounds) as the way to it from the game's folder. The search, the help and
# the manual pages all take the places from here. Folders are written with "/"; the game shows
# them with the system's own separator.
# The name of the player's folder under the system's folders for programs' data and settings.
set(YONTAKU_FOLDER_NAME "yontaku")
if(YONTAKU_SYSTEM STREQUAL "windows")
  set(YONTAKU_USER_FOLDER "%APPDATA%/${YONTAKU_FOLDER_NAME}")
  set(YONTAKU_USER_CONFIG_FOLDER "%APPDATA%/${YONTAKU_FOLDER_NAME}")
  set(YONTAKU_USER_FOLDER_USUAL "")
  # The bundled questions lie in data\ beside the programs, under a name of their own: a zip
  # unpacked without its folders puts them beside the game, where quizdata.dat stays the player's
  # own place, as on Linux. There they are taken last, and so are the sounds.
  set(YONTAKU_BUNDLED_QUESTIONS "data/bundled-quizdata.dat")
  set(YONTAKU_BUNDLED_SOUNDS "data/sounds")
  set(YONTAKU_FLAT_BUNDLED_QUESTIONS "bundled-quizdata.dat")
  set(YONTAKU_FLAT_SOUNDS 1)
elseif(YONTAKU_SYSTEM STREQUAL "web")
  # The page keeps the player's files in the browser's IndexedDB, mounted on /player before the
  # game starts, and loads the bundle into the game's own folder, /game, with the questions and
  # the sounds in data/ below it, so that the player's file comes first as the user's does on the
  # desktop.
  set(YONTAKU_USER_FOLDER "/player")
  set(YONTAKU_USER_CONFIG_FOLDER "/player")
  set(YONTAKU_USER_FOLDER_USUAL "")
  set(YONTAKU_BUNDLED_QUESTIONS "data/quizdata.dat")
  set(YONTAKU_BUNDLED_SOUNDS "data/sounds")
  set(YONTAKU_FLAT_BUNDLED_QUESTIONS "")
  set(YONTAKU_FLAT_SOUNDS 0)
else()
  set(YONTAKU_USER_FOLDER "$XDG_DATA_HOME/${YONTAKU_FOLDER_NAME}")
  set(YONTAKU_USER_CONFIG_FOLDER "$XDG_CONFIG_HOME/${YONTAKU_FOLDER_NAME}")
  set(YONTAKU_USER_FOLDER_USUAL "~/.local/share/${YONTAKU_FOLDER_NAME}")
  # Found relative to the game's own folder, so that a moved tree works.
  include(GNUInstallDirs)
  file(RELATIVE_PATH YONTAKU_BIN_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR})
  set(YONTAKU_BUNDLED_QUESTIONS "${YONTAKU_BIN_TO_DATA}/yontaku/quizdata.dat")
  set(YONTAKU_BUNDLED_SOUNDS "${YONTAKU_BIN_TO_DATA}/yontaku/sounds")
  set(YONTAKU_FLAT_BUNDLED_QUESTIONS "")
  set(YONTAKU_FLAT_SOUNDS 0)
endif()
target_compile_definitions(yontaku_system PRIVATE YONTAKU_FOLDER_NAME="${YONTAKU_FOLDER_NAME}"
                           YONTAKU_USER_FOLDER="${YONTAKU_USER_FOLDER}"
                           YONTAKU_USER_FOLDER_USUAL="${YONTAKU_USER_FOLDER_USUAL}"
                           YONTAKU_USER_CONFIG_FOLDER="${YONTAKU_USER_CONFIG_FOLDER}")
target_compile_definitions(yontaku_app PRIVATE YONTAKU_BUNDLED_QUESTIONS="${YONTAKU_BUNDLED_QUESTIONS}"
                           YONTAKU_BUNDLED_SOUNDS="${YONTAKU_BUNDLED_SOUNDS}"
                           YONTAKU_FLAT_BUNDLED_QUESTIONS="${YONTAKU_FLAT_BUNDLED_QUESTIONS}"
                           YONTAKU_FLAT_SOUNDS=${YONTAKU_FLAT_SOUNDS}
                           YONTAKU_PROGRAM_FILE="$<TARGET_FILE_NAME:yontaku>")
