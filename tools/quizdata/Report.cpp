#include "tools/quizdata/Report.h"

bool Report::Shows(int64_t line) {
  if (line <= 0) return true;
  if (line != line_) {
    line_ = line;
    onLine_ = 0;
  }
  if (onLine_ >= perLine_ || written_ >= shown_) return false;
  ++onLine_;
  ++written_;
  return true;
}

void Report::Finish() {
  if (hidden_ == 0) return;
  out_ << place_ << ": … ほか " << hidden_ << " 件（表示は 1 行に " << perLine_ << " 件、全部で " << shown_
       << " 件まで）\n";
}
