#include "maker/copy_beside.h"

#include <windows.h>

#include "base/files.h"

namespace maker {

namespace {
constexpr int kMostCopies = 999;
}

bool CopyBeside::write(const base::Text& file, const base::Bytes& bytes, base::Text& said) {
  base::Bytes there;
  const base::Found found = path_.empty() ? base::Found::Missing : base::read_file_found(path_, there);
  const bool ours =
      !path_.empty() && (found == base::Found::Missing || (found == base::Found::Read && there == holds_));
  const bool again = ours && found == base::Found::Read;
  if (!ours) path_ = base::free_name_beside(file, mark_, kMostCopies);
  if (path_.empty()) {
    said = "无法另存：" + base::name_beside(file, mark_, 1) + " 到 " +
           base::name_beside(file, mark_, kMostCopies) + " 这些名字都已被占用。";
    return false;
  }
  if (again ? base::write_file(path_, bytes) : base::write_new_file(path_, bytes)) {
    holds_ = bytes;
    said = "已另存为：" + path_;
    return true;
  }
  const DWORD error = GetLastError();
  said = "无法另存为 " + path_ + "（" + base::file_problem(path_, error) + "）。";
  path_.clear();
  return false;
}

}  // namespace maker
