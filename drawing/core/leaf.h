// The level shared by the small wrapper classes (brush, pen, region, image attributes): one typed native
// handle, kept equal to the root handle by the set-native chain, released by the owner.
//
// Each copy owns its own native object (a clone), so two objects never release the same one.
//
// The DRAWING_* rows below are the thin wrappers; a class using them derives from Leaf.
#pragma once

#include <vector>

#include "drawing/core/object.h"

namespace drawing {

// Traits give the GDI+ handle type and its release and clone calls:
//   using type; static gp::Status release(type*); static gp::Status clone(type*, type**);
template <class F, class Traits>
class Leaf : public Object<F> {
 public:
  using Native = typename Traits::type;

  Leaf() = default;
  Leaf(const Leaf& other) : Object<F>() { copyFrom(other); }
  Leaf(Leaf&& other) noexcept : Object<F>() { takeFrom(other); }
  Leaf& operator=(const Leaf& other) {
    if (this != &other) {
      release();
      copyFrom(other);
    }
    return *this;
  }
  Leaf& operator=(Leaf&& other) noexcept {
    if (this != &other) {
      release();
      takeFrom(other);
    }
    return *this;
  }
  ~Leaf() override { release(); }

  void SetLevelHandle(void* handle) override {
    level_ = static_cast<Native*>(handle);
    this->LevelHook(handle);
  }
  bool IsCreated() const { return level_ != nullptr; }
  // Releases what the object holds and takes over a native object made elsewhere. Keeps the last status.
  void Adopt(Native* made) {
    if (made == level_) return;
    const int32_t status = F::lastStatus;
    release();
    F::lastStatus = status;
    this->SetNativeHandle(made);
  }
  // The clone goes to target, which lets go of its own native object first.
  bool Clone(Leaf* target) const {
    if (!target) return this->keep(gp::InvalidParameter);
    Native* made = nullptr;
    if (!run([&] { return Traits::clone(level_, &made); })) return false;
    target->Adopt(made);
    return true;
  }

 protected:
  Native* handle() const { return level_; }
  // Every GDI+ call on the object's own handle goes through these. Without a native object the answer is
  // InvalidParameter, as GDI+ gives it, without the call: some GDI+ builds do not check for a null object.
  template <class Call>
  bool run(Call call) const {
    return this->keep(level_ ? call() : gp::InvalidParameter);
  }
  template <class T, class Call>
  T read(Call call) const {
    if (level_) return this->template get<T>(call);
    this->keep(gp::InvalidParameter);
    return T{};
  }
  // False at once when there is nothing to release.
  bool release() {
    if (!level_) return false;
    const bool ok = this->keep(Traits::release(level_));
    this->SetNativeHandle(nullptr);
    return ok;
  }
  // Creating methods: the previous native object goes first, so a failed creation leaves none.
  template <class Make>
  bool recreate(Make make) {
    release();
    Native* made = nullptr;
    const bool ok = this->keep(make(&made));
    this->SetNativeHandle(ok ? made : nullptr);
    return ok;
  }
  // Hands a native object that GDI+ made through an out-argument to another family object.
  template <class Made, class Call>
  bool handOut(Object<F>* target, Call call) const {
    if (!target) return this->keep(gp::InvalidParameter);
    Made* made = nullptr;
    if (!run([&] { return call(&made); })) return false;
    target->SetNativeHandle(made);
    return true;
  }
  // Reads a count, sizes the array to it, lets GDI+ fill it; the count, 0 on failure.
  template <class T, class Count, class Fill>
  int32_t readArray(std::vector<T>& array, Count count, Fill fill) const {
    array.clear();
    const int32_t n = read<INT>(count);
    if (n <= 0) return 0;
    array.resize(n);
    if (!run([&] { return fill(array.data(), n); })) {
      array.clear();
      return 0;
    }
    return n;
  }

 private:
  void copyFrom(const Leaf& other) {
    if (!other.level_) return;
    Native* made = nullptr;
    if (this->keep(Traits::clone(other.level_, &made))) this->SetNativeHandle(made);
  }
  void takeFrom(Leaf& other) {
    Native* h = other.level_;
    other.SetNativeHandle(nullptr);
    this->SetNativeHandle(h);
  }

  Native* level_ = nullptr;
};

// Three-step transform about a centre point: translate, step, translate back. Order 0 prepends each step,
// any other order appends; the result is the last call's.
template <class Translate, class Step>
gp::Status aboutPoint(float cx, float cy, int32_t order, Translate translate, Step step) {
  const auto o = order == 0 ? gp::MatrixOrderPrepend : gp::MatrixOrderAppend;
  const float s = order == 0 ? 1.0f : -1.0f;
  translate(s * cx, s * cy, o);
  step(o);
  return translate(-s * cx, -s * cy, o);
}

}  // namespace drawing

// A getter: the value GDI+ wrote, 0 when the call failed.
#define DRAWING_GET(Name, Func, Public, NativeType)                                                       \
  Public Name() const {                                                                                   \
    return static_cast<Public>(                                                                           \
        this->template read<NativeType>([this](NativeType* v) { return gpf::Func(this->handle(), v); })); \
  }
// A setter of one value; true on Ok.
#define DRAWING_SET(Name, Func, Public, NativeType)                                              \
  bool Name(Public value) {                                                                      \
    return this->run([&] { return gpf::Func(this->handle(), static_cast<NativeType>(value)); }); \
  }
// A setter of another family object, passed by its native handle.
#define DRAWING_SET_OBJECT(Name, Func, NativeType)                                                          \
  bool Name(const drawing::Object<F>* object) {                                                             \
    return this->run([&] { return gpf::Func(this->handle(), drawing::handleOf<gp::NativeType>(object)); }); \
  }
// A call with nothing but the handle.
#define DRAWING_CALL(Name, Func)                                    \
  bool Name() {                                                     \
    return this->run([this] { return gpf::Func(this->handle()); }); \
  }
