#include "app/SecondStart.h"

#include "text/SafeText.h"

namespace {

constexpr char kExtrasOn[] = "extras=1\n", kExtrasOff[] = "extras=0\n", kFile[] = "file=";

}  // namespace

std::string RunningGameNoteOf(const Options& options) {
  return std::string(options.extras ? kExtrasOn : kExtrasOff) + kFile + options.file;
}

std::string SecondStartMessage(const std::string& note, const Options& options) {
  const std::string on = kExtrasOn, off = kExtrasOff;
  const bool extras = note.rfind(on, 0) == 0;
  if (!extras && note.rfind(off, 0) != 0) return "";  // no note, or one of another version
  const std::string rest = note.substr(on.size());
  if (rest.rfind(kFile, 0) != 0) return "";
  const std::string file = rest.substr(std::char_traits<char>::length(kFile));
  std::string asked;
  // Without a file of its own the later start asks for nothing the running game lacks.
  // A name is set off by blanks from the words around it.
  if (!options.file.empty() && options.file != file) asked = "問題ファイル " + Visible(options.file) + " ";
  if (options.extras != extras) {
    if (!asked.empty()) asked += "と";
    asked += options.extras ? "おまけモード" : "おまけなしのゲーム";
  }
  if (asked.empty()) return "";
  // The system's box draws with its UI font, which may have no Japanese: an English line as well.
  return "すでに起動しています。起動中のゲームを前に出しました。\n" + asked +
         "で遊ぶには、起動中のゲームを終了してから、もう一度起動してください。\n"
         "Yontaku is already running and has been brought to the front; close it first to play another "
         "question file or to switch the extras mode.";
}
