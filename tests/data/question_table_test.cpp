// What a machine can check of the bundled questions: the shape of every line, and that each
// question has its intended level on record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A line ending in a tab would lose its last empty field with getline alone, so it is added back.
// For example, "a\tb\t" gives {"a", "b", ""}, and an empty line gives no fields.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream s(line);
  std::string field;
  while (std::getline(s, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// A file that cannot be opened records a non-fatal failure and yields no rows.
std::vector<std::vector<std::string>> Rows(const char* path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) rows.push_back(Split(line));
  return rows;
}

TEST(QuestionTable, EveryLineIsAWellFormedQuestion) {
  std::set<std::string> questions;
  int line = 0;
  for (const auto& f : Rows(BUNDLED_TSV)) {
    ++line;
    // Every row must have six fields: a digit from 0 to 5, the question, and four choices.
    ASSERT_EQ(f.size(), 6u) << "line " << line;
    EXPECT_THAT(f[0], ::testing::MatchesRegex("[0-5]")) << "line " << line;
    for (const auto& field : f) EXPECT_FALSE(field.empty()) << "line " << line;
    EXPECT_TRUE(questions.insert(f[1]).second) << "line " << line << ": the question again";
    const std::set<std::string> choices(f.begin() + 2, f.end());
    // The four choices collapse into a set, so any two equal choices leave fewer than four.
    EXPECT_EQ(choices.size(), 4u) << "line " << line << ": two choices alike";
  }
}

TEST(QuestionTable, EveryQuestionHasOneIntendedLevel) {
  std::map<std::string, std::string> level;
  int line = 0;
  for (const auto& f : Rows(LEVELS_TSV)) {
    ++line;
    ASSERT_EQ(f.size(), 2u) << "levels line " << line;
    EXPECT_THAT(f[0], ::testing::MatchesRegex("easy|medium|hard")) << "levels line " << line;
    EXPECT_TRUE(level.emplace(f[1], f[0]).second) << "levels line " << line << ": listed twice";
  }
  std::set<std::string> asked;
  for (const auto& f : Rows(BUNDLED_TSV)) {
    // Short rows are skipped here because the shape test already reports them.
    if (f.size() < 2) continue;
    asked.insert(f[1]);
    EXPECT_TRUE(level.count(f[1])) << "no level for: " << f[1];
  }
  // The reverse check flags a level whose question no longer appears in the table.
  for (const auto& [question, _] : level) {
    EXPECT_TRUE(asked.count(question)) << "a level for a question not in the table: " << question;
  }
}

}  // namespace
