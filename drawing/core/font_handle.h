// The class level the text classes (fonts, families, formats, collections) share: one native handle,
// how copies hold it, and how it is released.
#pragma once

#include <memory>

#include "drawing/core/object.h"

namespace drawing {

// Counts the objects that hold one native handle: copies join the count, a handle attached afresh starts
// a new one. The last holder is the one that may release the handle.
class Holders {
 public:
  void attach(void* handle) { count_ = handle ? std::make_shared<char>(0) : nullptr; }
  bool last() const { return count_.use_count() <= 1; }

 private:
  std::shared_ptr<char> count_;
};

// Release routine of a native handle, as GDI+ declares them.
template <class Handle>
using ReleaseFunction = gp::Status(WINAPI*)(Handle*);

// One level over a native handle of type Handle.
// Shared: copies share the handle; Delete by a holder that is not the last only lets go of it, and the
//   last holder releases it, by Delete or by dying.
// Not shared: copies hold the same handle; Delete releases it for all of them, dying releases nothing.
template <class F, class Handle, ReleaseFunction<Handle> Release, bool Shared>
class HandleLevel : public Object<F> {
 public:
  HandleLevel() = default;
  HandleLevel(const HandleLevel&) = default;
  HandleLevel& operator=(const HandleLevel& other) {
    if (this == &other) return *this;
    if constexpr (Shared) Delete();  // the replaced object dies
    Object<F>::operator=(other);
    handle_ = other.handle_;
    holders_ = other.holders_;
    return *this;
  }
  ~HandleLevel() override {
    if constexpr (Shared) Delete();
  }

  void SetLevelHandle(void* handle) override { SetClassHandle(handle); }
  // Stores the handle as this level's own; the handle given is a new one to hold, so it starts its count.
  void SetClassHandle(void* handle) {
    handle_ = static_cast<Handle*>(handle);
    if constexpr (Shared) holders_.attach(handle);
    this->LevelHook(handle);
  }

  // False at once, status untouched, when there is nothing to release.
  bool Delete() {
    if (!handle_) return false;
    const bool ok = this->keep(Shared && !holders_.last() ? gp::Ok : Release(handle_));
    this->SetNativeHandle(nullptr);
    return ok;
  }

  bool IsValid() const { return handle_ != nullptr; }

 protected:
  Handle* handle() const { return handle_; }

  // A creating method: releases what the object holds, then attaches whatever GDI+ wrote (0 on failure).
  template <class Make>
  bool create(Make make) {
    Delete();
    return attach(make);
  }
  // Attaches a new handle from GDI+ without releasing the one held.
  template <class Make>
  bool attach(Make make) {
    Handle* made = nullptr;
    const bool ok = this->keep(make(&made));
    this->SetNativeHandle(made);
    return ok;
  }
  // The same for another object of the family, as Clone and GetFamily hand their results on; like
  // SetNativeHandle, it never releases what the target held.
  template <class Made = Handle, class Target, class Make>
  static bool attachTo(Target& target, Make make) {
    Made* made = nullptr;
    const bool ok = Object<F>::keep(make(&made));
    target.SetNativeHandle(made);
    return ok;
  }

 private:
  Handle* handle_ = nullptr;
  Holders holders_;
};

}  // namespace drawing
