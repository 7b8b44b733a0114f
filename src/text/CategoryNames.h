// The names of the question categories: the one place the screens take them from.
#pragma once

#include <string>

// "一般常識" for 0 to "文学・芸術" for 5; a category an author numbered beyond them reads
// "分類６".
std::string CategoryName(int category);
