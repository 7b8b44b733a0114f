// yontaku-quizdata: writes, reads back and checks the game's question files.
#include <CLI/CLI.hpp>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "YontakuVersion.h"
#include "quiz/QuizKey.h"
#include "system/FdOutput.h"
#include "system/OutputFile.h"
#include "system/ProgramArguments.h"
#include "system/UserDataFolder.h"
#include "text/GameCounts.h"
#include "text/GameError.h"
#include "text/QuestionFileName.h"
#include "text/SafeText.h"
#include "text/SharedMessages.h"
#include "text/Utf8Path.h"
#include "tools/quizdata/Check.h"
#include "tools/quizdata/Decode.h"
#include "tools/quizdata/InputKind.h"
#include "tools/quizdata/Report.h"
#include "tools/quizdata/Table.h"

namespace {

constexpr const char* kProgram = "yontaku-quizdata";

// A mistake in the command line: exit status 2.
struct UsageError {
  std::string message;
};

constexpr const char* kStatuses =
    "終了ステータス:\n"
    "  0  成功（check は警告だけなら 0）\n"
    "  1  失敗: 入力の誤り、check でのエラー、ファイルや標準出力に書き込めないとき\n"
    "  2  使い方の誤り: 知らない操作やオプション、足りない引数、--key の値の誤り";

uint16_t ParseKey(const std::string& text) {
  size_t used = 0;
  unsigned long value = 0;
  try {
    value = std::stoul(text, &used, 0);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || text.empty() || value > 0xFFFF) {
    throw UsageError{"--key は 16 ビットの値で指定してください（例: 0x4B59）: " + Excerpt(text)};
  }
  return static_cast<uint16_t>(value);
}

// The user's own folder of questions, where the examples lead authors, is made when it is the
// output's folder and missing.
void MakeUserFolderFor(const std::string& output) {
  namespace fs = std::filesystem;
  const std::string user = UserDataFolder();
  std::error_code ec;
  const fs::path folder = fs::absolute(Utf8Path(WriteTarget(output)), ec).parent_path().lexically_normal();
  if (user.empty() || ec || folder != Utf8Path(user) || fs::exists(folder, ec)) return;
  const std::string why = MakeUserDataFolder();
  if (!why.empty()) throw GameError("フォルダー " + Visible(user) + " を作れません（" + why + "）。");
  std::cerr << kProgram << ": フォルダー " << Visible(user) << " を作りました。\n";
}

int Encode(const std::string& source, const std::string& output, uint16_t key) {
  // The source would be lost under the scrambled file.
  if (SameFile(source, output)) {
    throw GameError("出力先 " + Visible(output) + " は問題表 " + Visible(source) +
                    " と同じファイルです。-o には別のファイルを指定してください。");
  }
  const std::string bytes = ReadTableFile(source);
  // A question file given in place of its table gets the one line that names decode.
  if (auto why = QuestionFileGivenAsTable(source, bytes)) {
    std::cerr << *why << "\n";
    return 1;
  }
  Report report(std::cerr, Visible(source));
  const std::vector<TableRow> rows = ReadTable(bytes, source, report);
  report.Finish();
  if (report.errors() > 0) {
    std::cerr << Visible(source) << ": " << report.errors() << " 件の誤りがあるため " << Visible(output)
              << " は書きませんでした。\n";
    return 1;
  }
  // A file of no questions would only replace a working one with nothing.
  if (rows.empty()) {
    std::cerr << Visible(source) << ": 問題が 1 問もないため " << Visible(output) << " は書きませんでした。\n";
    return 1;
  }
  MakeUserFolderFor(output);
  ReplaceFile(output, EncodeRows(rows, key));
  if (rows.size() < kQuestionsPerMatch) {
    std::cerr << Visible(source) << ": 警告: " << TooFewQuestionsText(rows.size()) << "\n";
  }
  return 0;
}

// Writes the table to stdout, or to `output` only when the whole table could be made.
int Decode(const std::string& file, const std::string& output, uint16_t key, bool forSpreadsheet,
           std::ostream& out) {
  if (output.empty()) return DecodeQuizFile(file, key, out, std::cerr, {'\t', forSpreadsheet});
  // The question file would be lost under its table.
  if (SameFile(file, output)) {
    throw GameError("出力先 " + Visible(output) + " は問題ファイル " + Visible(file) +
                    " と同じファイルです。-o には別のファイルを指定してください。");
  }
  std::ostringstream table;
  const int status = DecodeQuizFile(file, key, table, std::cerr, {TableSeparator(output), forSpreadsheet});
  if (status == 0) ReplaceFile(output, table.str());
  return status;
}

// The command-line words that were not taken, as a usage error that names them.
UsageError Leftovers(const std::vector<std::string>& extras, const CLI::App* chosen) {
  const std::string& first = extras.front();
  const bool haveCommand = chosen != nullptr;
  if (!haveCommand && !first.empty() && first[0] != '-') {
    return {"「" + Excerpt(first) +
            "」という操作はありません。encode、decode、check のどれかを指定してください。"};
  }
  // An option of the commands, given before the command or to another command.
  const std::string name = first.substr(0, first.find('='));
  if (name == "-o" || name == "--output") {
    if (!haveCommand || chosen->get_name() != "check")
      return {name + " は encode か decode の後に書いてください。"};
    return {name + " は encode と decode のオプションです。"};
  }
  if (name == "--excel") return {name + " は decode の後に書いてください。"};
  if (name == "--key") return {"--key は操作（encode、decode、check）の後に書いてください。"};
  if (first.size() > 1 && first[0] == '-' && !haveCommand) {
    return {"「" + Excerpt(first) + "」というオプションはありません。"};
  }
  if (first.size() > 1 && first[0] == '-') {
    return {"「" + Excerpt(first) + "」というオプションはありません。- で始まるファイル名は ./" +
            Excerpt(first) + " と書くか、-- の後に書いてください。"};
  }
  return {"余分な引数「" + Excerpt(first) + "」があります。"};
}

// A parse failure of CLI11, in the words of this program.
UsageError Translated(const CLI::ParseError& e) {
  const std::string what = e.what();
  const std::string name = Excerpt(what.substr(0, what.find(':')));
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    if (what.find("received 0") != std::string::npos || what.find("missing") != std::string::npos) {
      return {name + " には値を指定してください。"};
    }
    return {name + " は 1 回だけ指定してください。"};
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e)) return {name + " の値が読めません。"};
  return {"コマンド行を読めません（" + Excerpt(what, 200) + "）。"};
}

int Run(int argc, char** argv, std::ostream& out) {
  CLI::App app{"４択クイズの問題ファイル " + std::string(kQuestionFileName) + " を作る、読み戻す、確かめる",
               kProgram};
  // Options start with - on every system; on Windows "/data/q.tsv" is a file name, not an option.
  app.allow_windows_style_options(false);
  // The help in the program's own language; subcommands take these over when they are made.
  const auto formatter = app.get_formatter();
  formatter->label("Usage", "使い方");
  formatter->label("OPTIONS", "オプション");
  formatter->label("SUBCOMMAND", "操作");
  formatter->label("Positionals", "引数");
  app.option_defaults()->group("オプション");
  app.set_help_flag("-h,--help", "この説明を表示して終わる");
  app.set_version_flag("--version", std::string(kProgram) + " " + YONTAKU_VERSION, "版を表示して終わる");
  app.footer(kStatuses);
  app.allow_extras();
  std::string keyText = "0x" + [] {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", kQuizKey);
    return std::string(buf);
  }();
  std::string source, output, file, tableOutput;
  bool forSpreadsheet = false;

  auto* encode =
      app.add_subcommand("encode", "問題表（タブ区切り、名前が .csv ならカンマ区切り）から問題ファイルを作る");
  encode->add_option("SRC", source, "問題表: 分類, 問題文, 正解, 誤答1, 誤答2, 誤答3")->type_name("");
  auto* outputOption =
      encode->add_option("-o,--output", output, "書き出す問題ファイル（必須）")->type_name("FILE");
  auto* decode = app.add_subcommand("decode", "問題ファイルを問題表にして標準出力か -o のファイルに書く");
  decode->add_option("FILE", file, "問題ファイル")->type_name("");
  decode->add_option("-o,--output", tableOutput, "書き出す問題表（名前が .csv ならカンマ区切り）")
      ->type_name("FILE");
  decode->add_flag(
      "--excel", forSpreadsheet,
      "表計算ソフトがダブルクリックで開ける形で書く（BOM 付き UTF-8、改行は CR LF、式や数や日付と読まれる項目は =\"…\"）");
  auto* check = app.add_subcommand("check", "問題ファイルをゲームと同じように読んで問題点を挙げる");
  check->add_option("FILE", file, "問題ファイル")->type_name("");
  bool wraps = false;
  check->add_flag("--wraps", wraps,
                  "検査の代わりに、各問の折り返し位置を１問１行の JSON で書く"
                  "（文節の途中で折り返す所は tools/quizdata/phrase-wraps が教える）");
  for (auto* sub : {encode, decode, check}) {
    sub->add_option("--key", keyText, "スクランブルの鍵 (16 ビット)")->type_name("K")->capture_default_str();
    sub->group("操作");
    sub->set_help_flag("-h,--help", "この説明を表示して終わる");
    sub->footer(kStatuses);
    sub->allow_extras();
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::CallForVersion&) {
    out << kProgram << " " << YONTAKU_VERSION << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    throw Translated(e);
  }
  CLI::App* chosen = app.get_subcommands().empty() ? nullptr : app.get_subcommands().front();
  std::vector<std::string> extras = app.remaining(true);
  // CLI11 keeps the "--" that ends the options among the words it did not take.
  std::erase(extras, "--");
  if (!extras.empty()) throw Leftovers(extras, chosen);
  if (!chosen) throw UsageError{"操作を指定してください: encode、decode、check のどれか。"};
  const uint16_t key = ParseKey(keyText);
  if (chosen == encode) {
    if (source.empty()) throw UsageError{"encode には読み込む問題表を指定してください。"};
    if (outputOption->count() == 0 || output.empty()) {
      throw UsageError{"encode には -o で書き出す問題ファイルを指定してください。"};
    }
    return Encode(source, output, key);
  }
  if (file.empty()) throw UsageError{std::string(chosen->get_name()) + " には問題ファイルを指定してください。"};
  if (chosen == decode) return Decode(file, tableOutput, key, forSpreadsheet, out);
  if (wraps) return ListWraps(file, key, out);
  return CheckQuizFile(file, key, out) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  UseUtf8Console();
  TakeFileSizeLimitAsWriteError();
  std::vector<std::string> args = ProgramArguments(argc, argv);
  std::vector<char*> argp;
  for (auto& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);
  FdOutput stdoutBuffer(1);
  std::ostream out(&stdoutBuffer);
  int status = 1;
  // Every failure ends in a message and status 1 (2 for a usage error), never in an abort.
  try {
    status = Run(static_cast<int>(args.size()), argp.data(), out);
  } catch (const UsageError& e) {
    std::cerr << kProgram << ": " << e.message << "\n使い方は " << kProgram << " --help で表示されます。\n";
    status = 2;
  } catch (const GameError& e) {
    std::cerr << kProgram << ": " << e.what() << "\n";
  } catch (const std::bad_alloc&) {
    std::cerr << kProgram << ": メモリが足りません。\n";
  } catch (const std::exception& e) {
    std::cerr << kProgram << ": 内部エラー: " << Excerpt(e.what(), 200) << "\n";
  } catch (...) {
    std::cerr << kProgram << ": 内部エラー\n";
  }
  if (const int error = stdoutBuffer.Finish()) {
    std::cerr << kProgram << ": 標準出力に書き込めません（" << std::strerror(error) << "）。\n";
    return 1;
  }
  return status;
}
