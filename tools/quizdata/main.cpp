// yontaku-quizdata: writes, reads back and checks the game's question files.
#include <CLI/CLI.hpp>

#include <iostream>

#include "quiz/QuestionFile.h"
#include "system/OutputFile.h"
#include "system/ProgramArguments.h"
#include "text/GameError.h"
#include "text/SafeText.h"
#include "tools/quizdata/Check.h"
#include "tools/quizdata/Report.h"
#include "tools/quizdata/Table.h"

namespace {

uint16_t ParseKey(const std::string& text) {
  size_t used = 0;
  unsigned long value = 0;
  try {
    value = std::stoul(text, &used, 0);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || text.empty() || value > 0xFFFF) {
    throw GameError("--key は 16 ビットの値で指定してください（例: 0x4B59）: " + Excerpt(text));
  }
  return static_cast<uint16_t>(value);
}

int Encode(const std::string& source, const std::string& output, uint16_t key) {
  // The source would be lost under the scrambled file.
  if (SameFile(source, output)) {
    throw GameError("出力先 " + Visible(output) + " は問題表 " + Visible(source) +
                    " と同じファイルです。-o には別のファイルを指定してください。");
  }
  Report report(std::cerr, Visible(source));
  const std::vector<TableRow> rows = ReadTable(source, report);
  report.Finish();
  if (report.errors() > 0) {
    std::cerr << Visible(source) << ": " << report.errors() << " 件の誤りがあるため "
              << Visible(output) << " は書きませんでした。\n";
    return 1;
  }
  ReplaceFile(output, EncodeRows(rows, key));
  return 0;
}

int Decode(const std::string& file, uint16_t key) {
  QuizFileReader reader(ReadWholeFile(file));
  const std::string shown = Visible(file);
  Report report(std::cerr, shown);
  std::vector<QuizProblem> problems;
  RawRecord record;
  DecodedRecord decoded;
  while (!reader.AtEnd()) {
    problems.clear();
    const bool read = reader.ReadRecord(record, problems);
    const bool whole = read && DecodeRecord(record, key, decoded, problems);
    for (const auto& p : problems) {
      report.Add(p.line, p.fatal, [&] {
        return shown + ":" + std::to_string(p.line) + ": " + (p.fatal ? "エラー: " : "警告: ") + p.message;
      });
    }
    if (!read) break;
    if (whole) std::cout << TableLine(record.category, decoded.question, decoded.choices) << "\n";
  }
  report.Finish();
  return report.errors() == 0 ? 0 : 1;
}

int Run(int argc, char** argv) {
  CLI::App app{"４択クイズの問題ファイル quizdata.dat を作る、読み戻す、確かめる"};
  // Options start with - on every system; on Windows "/data/q.tsv" is a file name, not an option.
  app.allow_windows_style_options(false);
  app.require_subcommand(1);
  std::string keyText = "0x" + [] {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", kQuizKey);
    return std::string(buf);
  }();
  std::string source, output, file;

  auto* encode = app.add_subcommand("encode", "問題表 (UTF-8, タブ区切り) から問題ファイルを作る");
  encode->add_option("SRC", source, "問題表: 分類, 問題文, 正解, 誤答1, 誤答2, 誤答3")->required();
  encode->add_option("-o,--output", output, "書き出す問題ファイル")->required();
  auto* decode = app.add_subcommand("decode", "問題ファイルを問題表にして標準出力に書く");
  decode->add_option("FILE", file, "問題ファイル")->required();
  auto* check = app.add_subcommand("check", "問題ファイルをゲームと同じように読んで問題点を挙げる");
  check->add_option("FILE", file, "問題ファイル")->required();
  for (auto* sub : {encode, decode, check}) {
    sub->add_option("--key", keyText, "スクランブルの鍵 (16 ビット)")->capture_default_str();
  }

  CLI11_PARSE(app, argc, argv);
  const uint16_t key = ParseKey(keyText);
  if (*encode) return Encode(source, output, key);
  if (*decode) return Decode(file, key);
  return CheckQuizFile(file, key, std::cout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  UseUtf8Console();
  std::vector<std::string> args = ProgramArguments(argc, argv);
  std::vector<char*> argp;
  for (auto& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);
  // Every failure ends in a message and status 1, never in an abort.
  try {
    return Run(static_cast<int>(args.size()), argp.data());
  } catch (const GameError& e) {
    std::cerr << "yontaku-quizdata: " << e.what() << "\n";
  } catch (const std::bad_alloc&) {
    std::cerr << "yontaku-quizdata: メモリが足りません。\n";
  } catch (const std::exception& e) {
    std::cerr << "yontaku-quizdata: 内部エラー: " << Excerpt(e.what(), 200) << "\n";
  } catch (...) {
    std::cerr << "yontaku-quizdata: 内部エラー\n";
  }
  return 1;
}
