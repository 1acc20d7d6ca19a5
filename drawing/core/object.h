// Root of both drawing families. One implementation serves both: every class is a template over its family,
// and the family owns the process-wide last GDI+ status, so the two families' statuses stay apart.
//
// Method order follows the families' slot order: destroy (the destructor), copy (the copy constructor),
// GetNativeHandle, SetNativeHandle, SetLevelHandle, Alloc, Free, then the level hook and the class's own.
#pragma once

#include <cstdint>

#include "drawing/core/gdip.h"

namespace drawing {

template <int N>
struct Family {
  static constexpr int number = N;
  // Status of the family's most recent GDI+ call; 0 is Ok.
  static inline int32_t lastStatus = 0;
  // GDI+ token of the family's own start-up.
  static inline ULONG_PTR token = 0;
};

template <class F>
class Object {
 public:
  using family = F;

  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;

  void* GetNativeHandle() const { return native_; }
  // Stores the handle here and hands it down the class levels; never releases the one it replaces.
  void SetNativeHandle(void* handle) {
    native_ = handle;
    SetLevelHandle(handle);
  }
  virtual void SetLevelHandle(void* handle) { LevelHook(handle); }
  static void* Alloc(size_t size) { return gpf::GdipAlloc(size); }
  static void Free(void* pointer) { gpf::GdipFree(pointer); }
  virtual void LevelHook(void*) {}

  static int32_t LastStatus() { return F::lastStatus; }

 protected:
  // Every wrapper call ends here: the status is kept, and true means Ok.
  static bool keep(gp::Status status) {
    F::lastStatus = static_cast<int32_t>(status);
    return status == gp::Ok;
  }
  // A getter: the value GDI+ wrote into an out-variable that starts at 0, so a failed call gives 0.
  //   UINT GetWidth() { return get<UINT>([&](UINT* v) { return gpf::GdipGetImageWidth(image(), v); }); }
  template <class T, class Call>
  static T get(Call call) {
    T value{};
    keep(call(&value));
    return value;
  }

 private:
  void* native_ = nullptr;
};

// Argument of another family object, as GDI+ takes it.
template <class Handle, class O>
Handle* handleOf(const O* object) {
  return object ? static_cast<Handle*>(object->GetNativeHandle()) : nullptr;
}

// Gives an empty out-object a new native object for GDI+ to fill; one that has a native object keeps it.
// False, with the status kept, when there is no object or the new one cannot be made.
template <class Handle, class F, class Create>
bool giveNative(Object<F>* target, Create create) {
  gp::Status status = gp::InvalidParameter;
  Handle* made = nullptr;
  if (target && target->GetNativeHandle()) return true;
  if (target && (status = create(&made)) == gp::Ok) target->SetNativeHandle(made);
  F::lastStatus = static_cast<int32_t>(status);
  return status == gp::Ok;
}

// Starts GDI+ for one family unless its token is already set; then COM. True when the token is set.
using StartupFunction = gp::Status(WINAPI*)(ULONG_PTR*, const gp::GdiplusStartupInput*,
                                            gp::GdiplusStartupOutput*);
bool StartFamily(ULONG_PTR& token, StartupFunction startup = &gp::GdiplusStartup);

template <class F>
bool StartFamily() {
  return StartFamily(F::token);
}

}  // namespace drawing
