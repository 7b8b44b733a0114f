// Telling a question table from a question file, so that a file given to the wrong command gets
// one line that names the right one instead of a flood of line errors.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The first line is a record of the question file: a category, a comma and hex digits up to "<>".
bool LooksLikeQuestionFile(std::string_view bytes);

// The file starts with a byte-order mark, or its first line holds tabs or five commas: cells
// of a table. A question file holds neither.
bool LooksLikeTable(std::string_view bytes);

// One line that names the command for a table given where a question file belongs; nothing
// when the bytes are no table.
std::optional<std::string> TableGivenAsQuestionFile(const std::string& path, std::string_view bytes);

// The same for a question file given where a table belongs.
std::optional<std::string> QuestionFileGivenAsTable(const std::string& path, std::string_view bytes);
