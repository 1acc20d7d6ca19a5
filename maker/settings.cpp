#include "maker/settings.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "drawing/first/file_dialog.h"
#include "maker/copy_beside.h"
#include "maker/entry_list.h"
#include "maker/handlers.h"
#include "maker/preview.h"
#include "runtime/data.h"
#include "runtime/window.h"

namespace maker {

namespace {

constexpr const char* kSection = "IOS8";
const char* const W = kMainWindow;

// The twelve settings in the order they are read and written.
enum class As { Text, Check, Index };
struct Setting {
  const char* key;
  const char* control;
  As as;
};
constexpr Setting kSettings[] = {
    {"Phone_Time", "编辑框_手机时间", As::Text},
    {"Phone_Power", "编辑框_电量", As::Text},
    {"Phone_Power_Charging", "选择框_电量_充电中", As::Check},
    {"Phone_Power_ShowNum", "选择框_电量_显示百分比", As::Check},
    {"Phone_Signal", "编辑框_信号个数", As::Text},
    {"Phone_Network", "组合框_IOS8_上网类型", As::Index},
    {"Phone_Font", "组合框_IOS8_字体", As::Text},
    {"Phone_Lock", "选择框_IOS8_锁定", As::Check},
    {"Phone_360", "选择框_IOS8_360", As::Check},
    {"Phone_GPS", "选择框_IOS8_GPS", As::Check},
    {"Phone_Alarm", "选择框_IOS8_闹钟", As::Check},
    {"Phone_Operator", "编辑框_IOS8_运营商", As::Text},
};

base::Text current(const Setting& s) {
  switch (s.as) {
    case As::Check:
      return rt::checked(W, s.control) ? "1" : "0";
    case As::Index:  // nothing selected is stored as the default, which a later start can read
      return base::toText(static_cast<int64_t>(std::max(0, rt::selected(W, s.control))));
    case As::Text:
      break;
  }
  return rt::text(W, s.control);
}

void put(const Setting& s, const base::Text& value) {
  switch (s.as) {
    case As::Check:
      rt::set_checked(W, s.control, value == "1");
      break;
    case As::Index: {  // an index the combo does not have selects the default
      const int index = base::toInt(value);
      rt::set_selected(W, s.control, rt::combo_item(W, s.control, index).empty() ? 0 : index);
      break;
    }
    case As::Text:
      rt::set_text(W, s.control, value);
      break;
  }
}

base::Text default_of(const Setting& s) {
  switch (s.as) {
    case As::Check:
      return "1";
    case As::Index:
      return "0";
    case As::Text:
      break;
  }
  return rt::text(W, s.control);
}

// Far more than the 1242-pixel status bar can show of a clock or an operator, and far below what the profile
// functions keep whole.
constexpr int kLongestSetting = 64;
constexpr size_t kLongestSettingBytes = 2 * kLongestSetting + 2;

base::Text bounded(const Setting& s, const base::Text& value) {
  return s.as == As::Text ? base::leftCharacters(value, kLongestSetting) : value;
}

// What the start found in Config.ini, and the settings as they were then: a file that could not be read is
// not written over, and settings left as they were need no saving.
rt::Found configFound = rt::Found::Missing;
std::vector<base::Text> loaded;

std::vector<base::Text> current_values() {
  std::vector<base::Text> values;
  for (const auto& s : kSettings) values.push_back(bounded(s, current(s)));
  return values;
}

// The profile functions drop blanks around a value and quotes that enclose it: such a value is stored
// quoted, so that it reads back as it was given.
base::Text stored_form(const base::Text& value) {
  if (value.empty()) return value;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  const bool quoted = value.size() > 1 && value.front() == '"' && value.back() == '"';
  return blank(value.front()) || blank(value.back()) || quoted ? '"' + value + '"' : value;
}

// Whether every key written holds the value given, read back from the disk (not the profile cache: the file
// is read through a copy of its own).
bool reads_back(const base::Text& file, const std::vector<base::Text>& values,
                const std::vector<bool>& written) {
  const base::Text check = file + ".check";
  bool same = CopyFileA(file.c_str(), check.c_str(), FALSE) != 0;
  for (size_t i = 0; same && i < values.size(); ++i)
    same = !written[i] ||
           rt::ini_read(check, kSection, kSettings[i].key, "\x01", kLongestSettingBytes) == values[i];
  DeleteFileA(check.c_str());
  return same;
}

// Writes the values into Config.ini, only those changed since the start when `changedOnly`: empty when it
// holds them, else what went wrong and why, the old file kept.
base::Text write_config(const base::Text& file, const std::vector<base::Text>& values, bool changedOnly) {
  std::vector<bool> written(values.size());
  for (size_t i = 0; i < values.size(); ++i) written[i] = !changedOnly || values[i] != loaded[i];
  // The keys go into a copy that replaces Config.ini only when every write went through.
  const base::Text scratch = file + ".new";
  base::Text failed = file;  // the file the failing step was about
  DWORD error = 0;
  base::Bytes old;
  const rt::Found was = rt::read_file_found(file, old);
  bool ok = was == rt::Found::Missing || (was == rt::Found::Read && rt::write_file(scratch, old));
  if (!ok && was == rt::Found::Read) {
    error = GetLastError();
    failed = scratch;
  }
  for (size_t i = 0; ok && i < values.size(); ++i) {
    if (!written[i]) continue;
    ok = rt::ini_write(scratch, kSection, kSettings[i].key, stored_form(values[i]));
    if (!ok) {
      error = GetLastError();
      failed = scratch;
    }
  }
  // Flushes the profile cache to the disk; its result means nothing.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, scratch.c_str());
  base::Text why;
  if (ok && !reads_back(scratch, values, written)) {
    ok = false;
    why = "写入后读回的设置不一样";
  }
  if (ok && !MoveFileExA(scratch.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    error = GetLastError();
  }
  if (ok) return {};
  DeleteFileA(scratch.c_str());
  if (why.empty()) why = (failed != file ? failed + "：" : "") + base::file_problem(failed, error);
  return "设置没有保存：无法把设置完整写入 " + file + "（" + why + "）。";
}

// Where the settings go when Config.ini cannot take them.
CopyBeside settingsCopy("new");

// The settings as a Config.ini of their own.
base::Bytes settings_file(const std::vector<base::Text>& values) {
  base::Text text = base::Text("[") + kSection + "]\r\n";
  for (size_t i = 0; i < values.size(); ++i)
    text += base::Text(kSettings[i].key) + "=" + stored_form(values[i]) + "\r\n";
  return base::bytesOf(text);
}

// Empty when Config.ini holds the values, or has no need to; else what went wrong, the old file kept, and
// where the settings were put instead.
base::Text save_config(const std::vector<base::Text>& values) {
  const base::Text file = config_path();
  const bool changed = values != loaded;
  bool changedOnly = false;
  base::Text problem;
  if (configFound == rt::Found::Unreadable) {
    if (!changed) return {};  // the file stays as it was, and nothing of this run is lost
    switch (rt::readable(file)) {
      case rt::Found::Missing:  // moved away since the start: written anew
        break;
      case rt::Found::Read:  // freed since: it takes what this run changed and keeps the rest
        changedOnly = true;
        break;
      default:
        problem = "设置没有保存：启动时没有读入 " + file + "，现在仍然无法读取（" + base::file_problem(file) +
                  "）。";
    }
  }
  const DWORD attributes = GetFileAttributesA(file.c_str());
  if (problem.empty() && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    problem = "设置没有保存：" + file + " 是只读文件。";
  if (problem.empty()) problem = write_config(file, values, changedOnly);
  // Settings left as they were at start lose nothing where the file cannot take them.
  if (problem.empty() || !changed) return {};
  base::Text said;
  settingsCopy.write(file, settings_file(values), said);
  return problem + "\n这次的设置" + said;
}

struct Limits {
  const char* control;
  int low, high;
};
constexpr Limits kNumberLimits[] = {{"编辑框_电量", 1, 100}, {"编辑框_信号个数", 1, 5}};

}  // namespace

base::Text config_path() {
  return rt::program_dir() + "\\Config.ini";
}

void load_settings(int style) {
  if (style != 0) return;
  const base::Text file = config_path();
  configFound = rt::readable(file);
  if (configFound == rt::Found::Unreadable)
    rt::message_box("设置文件无法读取（" + base::file_problem(file) + "）：" + file +
                        "\n使用默认设置，关闭时只把改过的设置写入这个文件。",
                    MB_OK | MB_ICONWARNING, "读取设置");
  for (const auto& s : kSettings) {
    if (s.as == As::Text) rt::set_text_limit(W, s.control, kLongestSetting);
    // A file not read gives the settings of a first start.
    put(s, configFound == rt::Found::Unreadable
               ? default_of(s)
               : bounded(s, rt::ini_read(file, kSection, s.key, default_of(s), kLongestSettingBytes)));
  }
  loaded = current_values();
  rt::set_tag(W, "图片框_头像", rt::program_dir() + "\\Src\\FaceImg\\logo.png");
  load_entries(false);
}

base::Text save_settings(int style) {
  if (style != 0) return {};
  base::Text problem = save_config(current_values());
  base::Text entries;
  if (!save_entries(entries)) problem += (problem.empty() ? "" : "\n") + entries;
  return problem;
}

void on_status_setting_changed(rt::Event&) {
  status_bar_update();
}

// A number edit's wheel: +1 away from the user, -1 towards; wraps at the edit's limits.
void on_number_wheel(rt::Event& e) {
  const int distance = e.delta;
  rt::Control* edit = rt::raising_control();
  if (!edit) return;
  const char* name = rt::control_name(edit);
  for (const auto& l : kNumberLimits) {
    if (base::Text(name) != l.control) continue;
    int value = base::toInt(rt::text(W, name)) + (distance >= 0 ? 1 : -1);
    if (value < l.low)
      value = l.high;
    else if (value > l.high)
      value = l.low;
    rt::set_text(W, name, base::toText(static_cast<int64_t>(value)));
  }
}

// "自定义" opens the font dialog. The chosen face, or on cancel the choice before, goes into the combo once
// the combo has written "自定义" into its edit; the preview is drawn after that.
void on_font_combo_changed(rt::Event& e) {
  if (e.item < 0) return;  // a face being typed takes effect at the next refresh, not at every key
  const char* combo = "组合框_IOS8_字体";
  base::Text shown = rt::text(W, combo);
  if (rt::combo_item(W, combo, rt::selected(W, combo)) == "自定义") {
    first::FileDialog dialog;
    first::ChosenFont font;
    if (!dialog.ChooseFont(font, "宋体", 9) || font.face.empty()) {
      shown = e.before == "自定义" || e.before.empty() ? base::Text("苹果字体") : e.before;
    } else {
      shown = font.face;
      if (shown[0] == '@') shown.erase(0, 1);
    }
  }
  rt::run_after(W, [combo, shown] {
    int item = 0;
    while (!rt::combo_item(W, combo, item).empty() && rt::combo_item(W, combo, item) != shown) ++item;
    // A face that is no item leaves nothing selected, so that choosing "自定义" again is a change.
    rt::set_selected(W, combo, rt::combo_item(W, combo, item).empty() ? -1 : item);
    rt::set_text(W, combo, shown);
    refresh_preview();  // runs the status-bar update too
  });
}

}  // namespace maker
