// frmMain's persistent 640 x 320 drawing surface, its text state and pen, and the hidden
// measuring surface picMsg. The window and the off-screen test platform share it, so tests see
// the very pixels that the window shows.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GameFacts.h"
#include "platform/Colour.h"
#include "platform/Font.h"

struct SDL_Surface;

// picMsg: a surface that is never shown; printing on it only moves its pen.
class PicMsg {
 public:
  explicit PicMsg(Font& font) : font_(font) {}
  void SetPenX(double x) { penX_ = x; }
  void SetPenY(double y) { penY_ = y; }
  double PenX() const { return penX_; }
  double PenY() const { return penY_; }
  void Print(std::string_view text);
  void Print(char32_t c);
  void Clear() { penX_ = penY_ = 0; }

 private:
  Font& font_;
  double penX_ = 0, penY_ = 0;
};

class Canvas {
 public:
  static constexpr int kWidth = YONTAKU_PICTURE_WIDTH;
  static constexpr int kHeight = YONTAKU_PICTURE_HEIGHT;

  explicit Canvas(const FontFace& face);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The picture: kWidth x kHeight pixels as 0xRRGGBB (the top byte unused), row after row.
  std::span<const uint32_t> Pixels() const;

  void SetTextStyle(int points, Colour colour);
  void SetTextColour(Colour colour) { colour_ = colour; }
  void PrintAt(int16_t x, int16_t y, std::string_view text);
  void Print(std::string_view text);
  void Print(char32_t c);
  void LineBreak();
  void SetPenX(double x) { penX_ = x; }
  void SetPenY(double y) { penY_ = y; }
  double PenX() const { return penX_; }
  double PenY() const { return penY_; }
  int LineHeight() const { return font_->LineSkip(); }
  int TextWidth(std::string_view text);

  void FillBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour);
  void FrameBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour);

  PicMsg& Msg() { return msg_; }
  Font& FontOf(int points);

  // A part of the surface, in pixels.
  struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
  };
  // What was drawn on since the previous call (empty when nothing was): the window repaints that
  // part from the surface. Boxes give their own area, text the whole surface.
  Area TakeChanged();

  // With drawing off, text only moves the pen: for measuring a layout without painting it.
  void SetDrawing(bool on) { drawing_ = on; }

  // A readable log of the drawing calls, for tests; off unless asked for.
  void KeepLog(bool on) { keepLog_ = on; }
  void Note(std::string entry);
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  void DrawText(std::string_view text);
  void DrawChar(char32_t c);

  friend SDL_Surface* SurfaceOf(const Canvas& canvas);

  const FontFace face_;
  std::map<int, std::unique_ptr<Font>> fonts_;
  SDL_Surface* surface_ = nullptr;
  Font* font_ = nullptr;
  int points_ = 16;
  Colour colour_ = Colour::Black;
  double penX_ = 0, penY_ = 0;
  PicMsg msg_;
  void Touch(const Area& area);
  Area changed_{0, 0, kWidth, kHeight};
  bool keepLog_ = false;
  bool drawing_ = true;
  std::vector<std::string> log_;
};
