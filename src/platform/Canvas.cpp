#include "platform/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "platform/CanvasSurface.h"
#include "text/Text.h"

namespace {

int Advances(Font& font, std::string_view text) {
  int width = 0;
  for (char32_t c : Utf8ToChars(text)) width += font.Advance(c);
  return width;
}

}  // namespace

void PicMsg::Print(std::string_view text) { penX_ += Advances(font_, text); }

void PicMsg::Print(char32_t c) { penX_ += font_.Advance(c); }

// picMsg's font is set once to 15.75 points, which at 96 dpi is the same 21-pixel font as the
// window's 16 points: it shares the window's 16-point font object.
Canvas::Canvas(const FontFace& face) : face_(face), msg_(FontOf(16)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  // With this fixed size and format, making the surface fails only when memory runs out: it is
  // reported as every other shortage of memory is.
  if (!surface_) throw std::bad_alloc();
  SDL_FillRect(surface_, nullptr, 0);
  font_ = &FontOf(16);
}

Canvas::~Canvas() { SDL_FreeSurface(surface_); }

SDL_Surface* SurfaceOf(const Canvas& canvas) { return canvas.surface_; }

std::span<const uint32_t> Canvas::Pixels() const {
  // SDL pads rows to four bytes, so rows of 32-bit pixels lie end to end.
  return {static_cast<const uint32_t*>(surface_->pixels), static_cast<size_t>(kWidth) * kHeight};
}

Font& Canvas::FontOf(int points) {
  auto& slot = fonts_[points];
  if (!slot) slot = std::make_unique<Font>(face_, points);
  return *slot;
}

void Canvas::SetTextStyle(int points, Colour colour) {
  font_ = &FontOf(points);
  points_ = points;
  colour_ = colour;
}

void Canvas::PrintAt(int16_t x, int16_t y, std::string_view text) {
  penX_ = x;
  penY_ = y;
  if (keepLog_)
    Note("PrintAt(" + std::to_string(x) + "," + std::to_string(y) + ",\"" + std::string(text) + "\") " +
         std::to_string(points_) + " " + std::string(ColourName(colour_)));
  DrawText(text);
  LineBreak();
}

void Canvas::Print(std::string_view text) {
  if (keepLog_)
    Note("Print(" + std::to_string(std::lround(penX_)) + "," + std::to_string(std::lround(penY_)) + ",\"" +
         std::string(text) + "\") " + std::to_string(points_) + " " + std::string(ColourName(colour_)));
  DrawText(text);
}

void Canvas::Print(char32_t c) {
  if (keepLog_)
    Print(CharToUtf8(c));
  else
    DrawChar(c);
}

void Canvas::LineBreak() {
  penX_ = 0;
  penY_ += font_->LineSkip();
}

int Canvas::TextWidth(std::string_view text) { return Advances(*font_, text); }

// The pen advances by the sum of the glyph advances, and each glyph is drawn at its own pen
// position, so that what is measured and what is drawn agree.
void Canvas::DrawText(std::string_view text) {
  for (char32_t c : Utf8ToChars(text)) DrawChar(c);
}

void Canvas::DrawChar(char32_t c) {
  if (drawing_) {
    font_->Draw(surface_, static_cast<int>(std::lround(penX_)), static_cast<int>(std::lround(penY_)), c,
                colour_);
    Touch({0, 0, kWidth, kHeight});  // a glyph may reach beyond its cell
  }
  penX_ += font_->Advance(c);
}

// Both corners belong to the box, the x corners may come in either order, and whatever lies
// outside the client area is clipped.
void Canvas::FillBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour) {
  if (keepLog_)
    Note("FillBox(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
         std::to_string(y2) + "," + std::string(ColourName(colour)) + ")");
  const int64_t left = std::max<int64_t>(0, std::min(x1, x2));
  const int64_t right = std::min<int64_t>(kWidth - 1, std::max(x1, x2));
  const int64_t top = std::max<int64_t>(0, std::min(y1, y2));
  const int64_t bottom = std::min<int64_t>(kHeight - 1, std::max(y1, y2));
  if (left > right || top > bottom) return;
  SDL_Rect r{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left + 1),
             static_cast<int>(bottom - top + 1)};
  SDL_FillRect(surface_, &r, static_cast<uint32_t>(colour));
  Touch({r.x, r.y, r.w, r.h});
}

void Canvas::FrameBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour) {
  if (keepLog_)
    Note("FrameBox(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
         std::to_string(y2) + "," + std::string(ColourName(colour)) + ")");
  const bool keep = keepLog_;
  keepLog_ = false;
  FillBox(x1, y1, x2, y1, colour);
  FillBox(x1, y2, x2, y2, colour);
  FillBox(x1, y1, x1, y2, colour);
  FillBox(x2, y1, x2, y2, colour);
  keepLog_ = keep;
}

void Canvas::Touch(const Area& area) {
  if (changed_.Empty()) {
    changed_ = area;
    return;
  }
  const int right = std::max(changed_.x + changed_.w, area.x + area.w);
  const int bottom = std::max(changed_.y + changed_.h, area.y + area.h);
  changed_.x = std::min(changed_.x, area.x);
  changed_.y = std::min(changed_.y, area.y);
  changed_.w = right - changed_.x;
  changed_.h = bottom - changed_.y;
}

Canvas::Area Canvas::TakeChanged() { return std::exchange(changed_, Area{}); }

void Canvas::Note(std::string entry) {
  if (keepLog_) log_.push_back(std::move(entry));
}
