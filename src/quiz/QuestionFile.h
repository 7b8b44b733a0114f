// modQuizdata (LoadQuizData, AddQuestion): loading the question file into the question table.
// The file's record format is in quiz/QuizFileReader.h, DecodeQuizText in quiz/QuizText.h.
#pragma once

#include <cstdint>
#include <string>

struct GameState;
class Platform;

// Reads the question file at path into the table and adds the count to the caption. Throws
// GameError, naming the file and the line, for every fault that stops the game.
void LoadQuizData(GameState& g, Platform& io, const std::string& path);

// Appends one row at index quizLast; the caller has set quizLast to the new row's index.
void AddQuestion(GameState& g, int16_t category, const std::string& question, const std::string& choices);
