#include "app/CommandLine.h"
#include "app/ModeSwitch.h"

#include <CLI/CLI.hpp>

#include <filesystem>

#include "app/Main.h"
#include "app/QuestionFilePlaces.h"
#include "system/InputFile.h"
#include "system/UserDataFolder.h"
#include "text/GameCounts.h"
#include "text/QuestionFileName.h"
#include "text/SafeText.h"
#include "text/Text.h"
#include "text/Utf8Path.h"

namespace {

namespace fs = std::filesystem;

// A whole number from kMinScale to kMaxScale, written with nothing else around it.
std::optional<int> ParseScale(const std::string& text) {
  if (text.size() != 1 || text[0] < '0' + kMinScale || text[0] > '0' + kMaxScale) return std::nullopt;
  return text[0] - '0';
}

// What a scale must be, as the messages say it.
std::string ScaleRange() {
  return std::to_string(kMinScale) + " から " + std::to_string(kMaxScale) + " の整数";
}

CommandLine Stop(int status) {
  CommandLine result;
  result.exitNow = status;
  return result;
}

// The scale from --scale when it was `given`, else from YONTAKU_SCALE, else 1. False after
// saying on `err` what is wrong with it.
bool TakeScale(bool given, const std::string& option, const char* envScale, Options& options,
               std::ostream& err) {
  if (given) {
    const auto n = ParseScale(option);
    if (!n) {
      err << "yontaku: --scale には " << ScaleRange() << "を指定してください: " << Visible(option) << "\n";
      return false;
    }
    options.scale = *n;
  } else if (envScale && *envScale) {
    const auto n = ParseScale(envScale);
    if (!n) {
      err << "yontaku: 環境変数 YONTAKU_SCALE には " << ScaleRange()
          << "を指定してください: " << Visible(envScale) << "\n";
      return false;
    }
    options.scale = *n;
  }
  return true;
}

// FILE, when it was `given`, as the full path of a file that is there. Otherwise the status to
// end with, after saying why on `err`.
std::optional<int> TakeFile(bool given, const std::string& file, Options& options, std::ostream& err) {
  if (given && file.empty()) {
    // An empty name is no file at all; it must not quietly mean the usual places.
    err << "yontaku: 問題ファイルの名前が空です。\n使い方は yontaku --help で表示されます。\n";
    return 2;
  }
  if (file.empty()) return std::nullopt;
  std::error_code ec;
  // Not tidied as text: "link/../q.dat" is the file that the system finds there, as for cat.
  const std::string path = PathUtf8(fs::absolute(Utf8Path(file), ec));
  const InputPlace place = LookAtInputPlace(path);
  if (place.kind != InputPlace::Kind::File) {
    err << "yontaku: " << NoInputFile("問題ファイル", path, place).what() << "\n";
    return 1;
  }
  options.file = path;
  return std::nullopt;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv, const char* envScale, std::ostream& out,
                            std::ostream& err, const char* envExtras) {
  const auto wide = [](size_t n) { return ToWide(static_cast<long>(n)); };
  CLI::App app{"４択クイズ: " + wide(kOpponentCount) + "人のコンピューターと" + wide(kQuestionsPerMatch) +
                   "問の" + wide(kChoiceCount) + "択クイズで競うゲーム",
               "yontaku"};
  // Options start with - on every system; on Windows "/data/q.dat" is a file name, not an option.
  app.allow_windows_style_options(false);
  app.footer(QuestionFilePlacesHelp() + "環境変数 YONTAKU_SCALE でも倍率を指定できます（--scale が優先）。\n" +
             "--extras か環境変数 YONTAKU_EXTRAS=1 でおまけモードになり、設定と記録を\n" +
             PathUtf8(Utf8Path(UserConfigFolderShown()) / "settings.ini") + " と " +
             PathUtf8(Utf8Path(UserDataFolderShown()) / "records.tsv") + " に残します。");
  std::string file;
  std::string scaleText;
  auto* fileOption =
      app.add_option("FILE", file, "遊ぶ問題ファイル（" + std::string(kQuestionFileName) + " の形式）");
  // The extras mode comes first among the options: it is the one a player looks for.
  bool extras = false;
  app.add_flag("--extras", extras,
               "おまけモードで遊ぶ（正解の表示、効果音、成績、ふりかえり、クリックで回答など）");
  const std::string scales = std::to_string(kMinScale) + "～" + std::to_string(kMaxScale);
  auto* scale = app.add_option("--scale", scaleText, "画面の倍率 " + scales + "（既定は画面の DPI に合う倍率）")
                    ->type_name("N");
  app.set_version_flag("--version", "yontaku " + kVersion, "版を表示して終わる");
  app.set_help_flag("-h,--help", "この説明を表示して終わる");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help and --version
    app.exit(e, out, err);
    return Stop(0);
  } catch (const CLI::ParseError& e) {
    err << "yontaku: " << Visible(e.what()) << "\n使い方は yontaku --help で表示されます。\n";
    return Stop(2);
  }

  CommandLine result;
  if (!TakeScale(scale->count() > 0, scaleText, envScale, result.options, err)) return Stop(2);

  if (extras) {
    result.options.extras = true;
  } else {
    const auto fromEnvironment = ExtrasFromEnvironment(envExtras, err);
    if (!fromEnvironment) return Stop(2);
    result.options.extras = *fromEnvironment;
  }

  if (const auto status = TakeFile(fileOption->count() > 0, file, result.options, err)) return Stop(*status);
  return result;
}
