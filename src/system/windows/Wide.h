// Text as the Windows API takes it: UTF-16 strings, and its error messages.
#pragma once

#include <windows.h>

#include <string>

// UTF-8 to UTF-16; bytes that are no UTF-8 become U+FFFD, so such a name fails to open instead
// of naming another file.
std::wstring Widen(const std::string& utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Narrow(const std::wstring& wide);

// The system's own words for an error code, without the closing line break; empty when it has
// none.
std::string SystemMessage(DWORD error);
