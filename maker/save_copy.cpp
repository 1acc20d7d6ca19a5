#include "maker/save_copy.h"

#include <windows.h>

#include <algorithm>

#include "base/files.h"
#include "drawing/first/attributes.h"
#include "drawing/first/file_dialog.h"
#include "drawing/first/graphics.h"
#include "maker/handlers.h"
#include "maker/page/page_layout.h"
#include "maker/preview.h"
#include "maker/program.h"
#include "maker/settings.h"
#include "runtime/data.h"
#include "runtime/picture.h"
#include "runtime/window.h"

namespace maker {

namespace {

const char* const W = kMainWindow;

// A picture box's picture drawn at its own size with its top-left at (0, y), as far as the screen reaches;
// false for a box that shows none.
bool draw_box_picture(first::GpGraphics& screen, const char* box, int y) {
  if (!rt::shows_picture(W, box)) return false;
  first::GpBitmap* picture = rt::picture_image(W, box);
  const int rows = std::min(picture->GetHeight(), screen.GetCanvasHeight() - y);
  if (rows <= 0) return true;
  first::GpImageAttributes attributes;
  attributes.Create();
  screen.DrawImageRectSrc(picture, 0, static_cast<float>(y), 0, 0, static_cast<float>(picture->GetWidth()),
                          static_cast<float>(rows), Gdiplus::UnitPixel, &attributes);
  attributes.Dispose();
  return true;
}

constexpr const char* kNotMade = "截图没有生成：预览的图片画不出来（内存不足时会这样）。";

bool put_on_clipboard(rt::Picture& picture) {
  if (!picture.Handle()) return false;
  HWND owner = GetFocus();
  // Without an owner window the clipboard refuses data once it is emptied.
  if (!owner) owner = rt::window_handle(W);
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  const bool put = SetClipboardData(CF_BITMAP, picture.Handle()) != nullptr;
  if (put) picture.Detach();  // the clipboard owns the bitmap now
  CloseClipboard();
  return put;
}

}  // namespace

base::Bytes compose_screen() {
  first::GpGraphics screen;
  if (!screen.CreateCanvas(page::metric(0), page::metric(1))) return {};
  // The content box holds the rows under the head at the bar's position, at full size.
  // A screen without either picture would not be the page: none is made.
  const bool drawn =
      draw_box_picture(screen, "图片框_内容", page::metric(21)) && draw_box_picture(screen, "图片框_头", 0);
  base::Bytes png = drawn ? screen.EncodeCanvas() : base::Bytes{};
  screen.DeleteCanvas();
  return png;
}

void on_save_clicked(rt::Event&) {
  refresh_preview();
  const base::Bytes png = compose_screen();
  if (png.empty()) {
    rt::message_box(base::Text(kNotMade) + "没有保存任何文件。", MB_OK | MB_ICONWARNING, "保存超高清截图");
    return;
  }
  first::FileOptions options;
  options.title = "保存超高清截图";
  options.fileName = base::toText(static_cast<int64_t>(GetTickCount()));
  options.filter = "图片格式(*.png)|*.png";
  options.directory = rt::desktop_folder();
  options.defaultExtension = ".png";
  options.pathMustExist = true;
  options.overwritePrompt = true;  // a picture the user already has is replaced only when they say so
  options.noChangeDir = true;      // the program's files are found from its own folder, not the dialog's
  first::FileDialog dialog;
  const base::Text path = dialog.SaveFile(options);
  if (path.empty()) return;
  if (!rt::write_file(path, png)) {
    const DWORD error = GetLastError();
    rt::message_box("截图没有保存：无法写入 " + path + "（" + base::file_problem(path, error) + "）。",
                    MB_OK | MB_ICONWARNING, "保存超高清截图");
    return;
  }
  rt::message_box("保存成功！", MB_OK, "保存超高清截图");
}

void on_copy_clicked(rt::Event&) {
  refresh_preview();
  const base::Bytes png = compose_screen();
  if (png.empty()) {
    rt::message_box(base::Text(kNotMade) + "剪贴板里什么也没有放。", MB_OK | MB_ICONWARNING, "复制截图");
    return;
  }
  rt::Picture picture(png);
  if (!put_on_clipboard(picture)) {
    rt::message_box("截图没有复制：剪贴板正被占用或截图无法生成，请再试一次。", MB_OK | MB_ICONWARNING,
                    "复制截图");
    return;
  }
  rt::message_box("复制成功！直接在QQ聊天窗口里粘贴就可以了。", MB_OK, "复制截图");
}

}  // namespace maker
