# cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=kName -DHEADER=path/Header.h -P EmbedFile.cmake
# writes a C++ source that holds the bytes of INPUT as `const unsigned char NAME[]` and their
# count as `const std::size_t NAMEBytes`.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR bytes "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
file(WRITE ${OUTPUT} "// Made by cmake/EmbedFile.cmake from ${INPUT}.\n#include \"${HEADER}\"\n\n"
  "const unsigned char ${NAME}[] = {\n${hex}\n};\nconst std::size_t ${NAME}Bytes = ${bytes};\n")
