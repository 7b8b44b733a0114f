// Texts that more than one screen shows.
#pragma once

// The way back from the results, the review and the settings.
inline constexpr const char* kBackToTitle = "【スペースキーでタイトルへ戻る】";
