#include "system/FontSearch.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "system/ExecutableFolder.h"
#include "system/windows/Wide.h"

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kBoldWeight = 700;

// What the face's OS/2 table says: whether it covers code page 932, and its weight.
struct FaceInfo {
  bool japanese = false;
  uint16_t weight = 400;
};

uint32_t Be32(const std::string& d, size_t at) {
  if (at + 4 > d.size()) return 0;
  return static_cast<uint32_t>(static_cast<uint8_t>(d[at]) << 24 | static_cast<uint8_t>(d[at + 1]) << 16 |
                               static_cast<uint8_t>(d[at + 2]) << 8 | static_cast<uint8_t>(d[at + 3]));
}
uint16_t Be16(const std::string& d, size_t at) {
  if (at + 2 > d.size()) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>(d[at]) << 8 | static_cast<uint8_t>(d[at + 1]));
}

// Reads the first 64 KiB of the font file: the table directory and the OS/2 table lie there in
// every TrueType and OpenType file and collection we know of.
std::optional<FaceInfo> ReadFaceInfo(const fs::path& file, int index) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string d(1 << 16, '\0');
  in.read(d.data(), static_cast<std::streamsize>(d.size()));
  d.resize(static_cast<size_t>(in.gcount()));
  size_t face = 0;
  if (d.compare(0, 4, "ttcf") == 0) {
    if (index < 0 || static_cast<uint32_t>(index) >= Be32(d, 8)) return std::nullopt;
    face = Be32(d, 12 + 4 * static_cast<size_t>(index));
  }
  const uint16_t tables = Be16(d, face + 4);
  for (uint16_t i = 0; i < tables; ++i) {
    const size_t entry = face + 12 + 16 * static_cast<size_t>(i);
    if (d.compare(entry, 4, "OS/2") != 0) continue;
    const size_t os2 = Be32(d, entry + 8);
    FaceInfo info;
    info.weight = Be16(d, os2 + 4);
    // Bit 17 of ulCodePageRange1: the face is made for code page 932.
    info.japanese = Be16(d, os2) >= 1 && (Be32(d, os2 + 78) & (1u << 17)) != 0;
    return info;
  }
  return std::nullopt;
}

std::optional<FontFace> Use(const fs::path& file, int index, const std::string& family) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const auto info = ReadFaceInfo(file, index);
  if (!info || !info->japanese) return std::nullopt;
  FontFace face;
  face.path = Narrow(file.wstring());
  face.index = index;
  face.family = family;
  face.syntheticBold = info->weight < kBoldWeight;
  return face;
}

fs::path KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* path = nullptr;
  fs::path folder;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK) folder = path;
  CoTaskMemFree(path);
  return folder;
}

std::wstring Lower(std::wstring s) {
  std::transform(s.begin(), s.end(), s.begin(), [](wchar_t c) { return static_cast<wchar_t>(towlower(c)); });
  return s;
}

// The system's list of installed fonts names each file by the faces it holds, in order:
// "MS Gothic & MS UI Gothic & MS PGothic (TrueType)" = "msgothic.ttc". The user's own fonts
// come first, as Windows itself takes them. Hands each face to visit until it says yes.
bool VisitFontList(const std::function<bool(const std::wstring&, const fs::path&, int)>& visit) {
  const fs::path fonts = KnownFolder(FOLDERID_Fonts);
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
      continue;
    }
    bool done = false;
    for (DWORD i = 0; !done; ++i) {
      wchar_t name[512];
      DWORD nameLen = 512;
      wchar_t data[1024];
      DWORD dataLen = sizeof data - sizeof(wchar_t);
      DWORD type = 0;
      const LONG r =
          RegEnumValueW(key, i, name, &nameLen, nullptr, &type, reinterpret_cast<BYTE*>(data), &dataLen);
      if (r == ERROR_NO_MORE_ITEMS) break;
      if (r != ERROR_SUCCESS || type != REG_SZ) continue;
      data[dataLen / sizeof(wchar_t)] = L'\0';
      std::wstring faces(name, nameLen);
      if (const size_t paren = faces.rfind(L" ("); paren != std::wstring::npos) faces.resize(paren);
      const fs::path listed(data);
      const fs::path file = listed.is_absolute() ? listed : fonts / listed;
      int index = 0;
      for (size_t start = 0; !done; ++index) {
        const size_t amp = faces.find(L" & ", start);
        const std::wstring face = faces.substr(start, amp - start);
        // "@MS Gothic" is the same face turned for vertical writing: never one for the screen.
        if (face.empty() || face[0] != L'@') done = visit(face, file, index);
        if (amp == std::wstring::npos) break;
        start = amp + 3;
      }
    }
    RegCloseKey(key);
    if (done) return true;
  }
  return false;
}

// A face by its family name in the system's font list, else by the file Windows ships it in.
std::optional<FontFace> Installed(const std::wstring& family, const wchar_t* usualFile,
                                  const std::string& shown) {
  std::optional<FontFace> found;
  VisitFontList([&](const std::wstring& face, const fs::path& file, int index) {
    if (Lower(face) != Lower(family)) return false;
    found = Use(file, index, shown);
    return true;
  });
  if (found) return found;
  return Use(KnownFolder(FOLDERID_Fonts) / usualFile, 0, shown);
}

}  // namespace

bool OfferJapaneseFaces(const std::function<bool(const FontFace&)>& take) {
  const auto offer = [&](const std::optional<FontFace>& face) { return face && take(*face); };
  if (offer(Installed(L"MS Gothic", L"msgothic.ttc", "ＭＳ ゴシック"))) return true;
  if (offer(Installed(L"BIZ UDGothic Bold", L"BIZ-UDGothicB.ttc", "BIZ UDゴシック"))) return true;
  if (offer(Installed(L"BIZ UDGothic", L"BIZ-UDGothicR.ttc", "BIZ UDゴシック"))) return true;
  if (offer(Installed(L"MS Mincho", L"msmincho.ttc", "ＭＳ 明朝"))) return true;
  // Then any installed face made for code page 932; the caller keeps only one of fixed pitch.
  if (VisitFontList([&](const std::wstring& face, const fs::path& file, int index) {
        return offer(Use(file, index, Narrow(face)));
      })) {
    return true;
  }
  // Last, a font file that came with the game, beside the executable: the Japanese ones by name.
  const std::string exeFolder = ExecutableFolder();
  if (exeFolder.empty()) return true;
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(Widen(exeFolder)), ec), end; !ec && it != end; it.increment(ec)) {
    const std::wstring ext = Lower(it->path().extension().wstring());
    if (ext == L".ttf" || ext == L".ttc" || ext == L".otf") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    if (offer(Use(file, 0, Narrow(file.filename().wstring())))) return true;
  }
  return true;
}

std::optional<std::string> FontFolderBesideProgram() { return ExecutableFolder(); }
