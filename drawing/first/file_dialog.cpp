#include "drawing/first/file_dialog.h"

#include <vfw.h>

#include <vector>

#include "base/kept_focus.h"

namespace first {

namespace {

constexpr DWORD kStructSize = 76;  // OPENFILENAMEA without the Windows 2000 members
constexpr DWORD kNameBuffer = 255;
constexpr DWORD kMultiBuffer = 32768;  // 255 bytes hold hardly two names with their folder

enum class Kind { Open, Save, OpenMany };

base::Text RunFileDialog(Kind kind, const FileDialog::FileOptions& o) {
  OPENFILENAMEA ofn{};
  ofn.lStructSize = kStructSize;
  ofn.hwndOwner = GetActiveWindow();
  base::Text title = !o.title.empty() ? o.title : kind == Kind::Save ? "Save a file" : "Open a file";
  base::Text filter = FileDialog::DialogFilter(o.filter);
  std::vector<char> name(kind == Kind::OpenMany ? kMultiBuffer : kNameBuffer, '\0');
  lstrcpynA(name.data(), o.fileName.c_str(), static_cast<int>(name.size()));
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = name.data();
  ofn.nMaxFile = static_cast<DWORD>(name.size());
  ofn.lpstrInitialDir = o.directory.empty() ? nullptr : o.directory.c_str();
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = o.defaultExtension.empty() ? nullptr : o.defaultExtension.c_str();
  DWORD flags = 0;
  if (o.createPrompt) flags |= OFN_CREATEPROMPT;
  if (o.fileMustExist) flags |= OFN_FILEMUSTEXIST;
  if (o.pathMustExist) flags |= OFN_PATHMUSTEXIST;
  if (o.noChangeDir) flags |= OFN_NOCHANGEDIR;
  if (o.overwritePrompt) flags |= OFN_OVERWRITEPROMPT;
  if (kind == Kind::OpenMany) flags |= OFN_ALLOWMULTISELECT | OFN_EXPLORER;
  ofn.Flags = flags;

  const DialogCalls& calls = dialogCalls();
  const base::KeptFocus focus;
  auto run = kind == Kind::Save ? (o.preview ? calls.savePreview : calls.save)
                                : (o.preview ? calls.openPreview : calls.open);
  if (!run(&ofn)) return {};
  if (kind != Kind::OpenMany) return base::Text(name.data());

  // One file: its full path. Several: the folder, then each name, each ended by a zero byte.
  const char* p = name.data();
  base::Text folder = p;
  p += folder.size() + 1;
  if (*p == '\0') return folder;
  base::Text result;
  for (; *p; p += base::textLength(p) + 1) {
    if (!result.empty()) result += '|';
    result += folder + "\\" + p;
  }
  return result;
}

BOOL WINAPI OpenPreview(LPOPENFILENAMEA ofn) { return GetOpenFileNamePreviewA(ofn); }
BOOL WINAPI SavePreview(LPOPENFILENAMEA ofn) { return GetSaveFileNamePreviewA(ofn); }

}  // namespace

DialogCalls& dialogCalls() {
  static DialogCalls calls{GetOpenFileNameA, GetSaveFileNameA, OpenPreview, SavePreview, ChooseFontA};
  return calls;
}

base::Text FileDialog::DialogFilter(const base::Text& filter) {
  base::Text out = filter;
  // Characters whole: the trail byte of a GBK character can be 0x7C, which is no separator.
  for (size_t i = 0; i < out.size(); i += base::characterSize(out, i))
    if (out[i] == '|') out[i] = '\0';
  out.append(2, '\0');
  return out;
}

base::Text FileDialog::OpenFile(const FileOptions& options) { return RunFileDialog(Kind::Open, options); }
base::Text FileDialog::SaveFile(const FileOptions& options) { return RunFileDialog(Kind::Save, options); }
base::Text FileDialog::OpenFiles(const FileOptions& options) { return RunFileDialog(Kind::OpenMany, options); }

bool FileDialog::ChooseFont(ChosenFont& chosen, const base::Text& face, int points) {
  LOGFONTA font{};
  lstrcpynA(font.lfFaceName, (face.empty() ? base::Text("宋体") : face).c_str(), LF_FACESIZE);
  HDC screen = GetDC(nullptr);
  font.lfHeight = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  font.lfCharSet = DEFAULT_CHARSET;

  HGLOBAL memory = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, sizeof(LOGFONTA));
  if (!memory) return false;
  auto* shared = static_cast<LOGFONTA*>(memory);
  RtlMoveMemory(shared, &font, sizeof(LOGFONTA));

  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof(cf);
  cf.hwndOwner = GetActiveWindow();
  cf.lpLogFont = shared;
  cf.Flags = CF_BOTH | CF_EFFECTS | CF_FORCEFONTEXIST | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE;
  cf.nSizeMin = 1;
  cf.nSizeMax = 200;
  const base::KeptFocus focus;
  bool ok = dialogCalls().font(&cf);
  if (ok) {
    RtlMoveMemory(&font, shared, sizeof(LOGFONTA));
    chosen.face = font.lfFaceName;
    chosen.points = cf.iPointSize / 10;
    chosen.bold = font.lfWeight >= FW_BOLD;
    chosen.italic = font.lfItalic != 0;
    chosen.colour = cf.rgbColors;
  }
  GlobalFree(memory);
  return ok;
}

}  // namespace first
