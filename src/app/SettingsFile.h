// settings.ini: the extras' switches and the mute flag as `key=on|off` lines.
#pragma once

#include <ostream>
#include <string>

#include "state/Extras.h"

// The switches in `text`, read over `base`: unknown keys are ignored, and each bad line is
// reported once on `err` with `path` and its line number, its key keeping the value of `base`.
Extras ParseSettings(const std::string& text, const std::string& path, const Extras& base, std::ostream& err);

// The number of the first line of `text` that is neither blank, a comment nor `key=value`: a
// sign that the file is not a settings file of this game. 0 when every line is.
int ForeignSettingsLine(const std::string& text);

// The text that ParseSettings reads back as `settings`.
std::string SettingsText(const Extras& settings);
