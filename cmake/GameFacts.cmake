# The names and numbers that the game and its page both show or use: the C++ reads them from
# generated/GameFacts.h, and the page's files are filled in from them (packaging/web/make-site).
set(YONTAKU_GAME_TITLE "４択クイズプログラム")
set(YONTAKU_QUESTION_FILE_NAME "quizdata.dat")
# The picture, in the game's own pixels.
set(YONTAKU_PICTURE_WIDTH 640)
set(YONTAKU_PICTURE_HEIGHT 320)
# How long every question stays open.
set(YONTAKU_ANSWER_WINDOW_MS 10000)
# In the browser: the folder the page loads the bundle into, and the face it brings.
set(YONTAKU_WEB_BUNDLE_FOLDER "/game")
set(YONTAKU_WEB_FONT_FILE "BIZUDGothic-Bold.ttf")
configure_file(${CMAKE_SOURCE_DIR}/cmake/GameFacts.h.in ${CMAKE_BINARY_DIR}/generated/GameFacts.h @ONLY)
