#include "system/FontLookup.h"

#include <algorithm>
#include <vector>

#include "system/FixedPitch.h"
#include "system/FontSearch.h"
#include "text/GameError.h"
#include "text/SafeText.h"

FontFace FindJapaneseFace() {
  FontFace chosen;
  bool found = false;
  std::vector<std::string> proportional;
  const bool searched = OfferJapaneseFaces([&](const FontFace& face) {
    found = IsFixedPitch(face);
    if (found) {
      chosen = face;
    } else if (std::find(proportional.begin(), proportional.end(), face.family) == proportional.end()) {
      proportional.push_back(face.family);
    }
    return found;
  });
  if (found) return chosen;
  if (!searched) throw GameError("フォント設定（fontconfig）を初期化できませんでした。");

  std::string message = "日本語の等幅フォントが見つかりません。";
  // The screens place every character by whole half-width steps; a proportional face would
  // shift the answer panel's columns and hide the colon of "TIME:" under the bar.
  for (const std::string& family : proportional) {
    message.append("\n").append(Visible(family));
    message.append(" は等幅ではないため使えません（画面は文字の幅がそろった等幅フォントで描きます）。");
  }
  const std::optional<std::string> beside = FontFolderBesideProgram();
  if (!beside) {
    message.append("\nfonts-morisawa-bizud-gothic をインストールしてください: ");
    message.append("sudo apt-get install fonts-morisawa-bizud-gothic");
    throw GameError(message);
  }
  message.append("\n次のフォントを探しました:\n  ＭＳ ゴシック（msgothic.ttc）\n  BIZ UDゴシック\n");
  message.append("  コードページ 932 の等幅フォント（ＭＳ 明朝 など）\n  ");
  message.append(beside->empty() ? std::string("実行ファイルのフォルダー") : Visible(*beside));
  message.append(" にある日本語のフォントファイル（.ttf / .ttc / .otf）\n");
  message.append("日本語の等幅フォントのファイルを yontaku.exe と同じフォルダーに置いてください。");
  // Without a Japanese face the system's own box may draw the lines above as empty boxes.
  message.append(
      "\nNo Japanese fixed-pitch font was found: put a Japanese fixed-pitch font file (.ttf, .ttc, "
      ".otf) in the folder of yontaku.exe, or install MS Gothic or BIZ UDGothic.");
  throw GameError(message);
}
