# Writes the README as installed: every document and picture it links to lies beside it in the
# documentation folder, the documents compressed as Debian compresses them.
#   cmake -DSOURCE=README.md -DOUTPUT=README.md -P InstalledReadme.cmake
file(READ ${SOURCE} text)
string(REGEX REPLACE "\\(docs/([A-Za-z0-9_-]+\\.png)\\)" "(\\1)" text "${text}")
string(REGEX REPLACE "\\(docs/([A-Za-z0-9_-]+\\.md)\\)" "(\\1.gz)" text "${text}")
# The licence texts are in the copyright file there, as Debian keeps them.
string(REGEX REPLACE "\\((data/)?LICENSE\\)" "(copyright)" text "${text}")
file(WRITE ${OUTPUT} "${text}")
