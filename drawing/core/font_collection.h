// Font collections: the base that counts and lists families, and the private collection of the fonts the
// program brings with it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "base/wide.h"
#include "drawing/core/font_handle.h"

namespace drawing {

// Copies the bytes into a global memory block and adds the font from there; the block is freed after.
gp::Status addMemoryFont(gp::GpFontCollection* collection, const base::Bytes& bytes);

// More families than any collection holds; a larger list asked for is refused rather than allocated.
inline constexpr int32_t kMaxFamilyList = 1 << 16;

template <class F>
class FontCollection : public Object<F> {
 public:
  // A fresh object has no handle, and stands for the installed fonts where a collection is asked for.
  FontCollection() = default;
  FontCollection(const FontCollection&) = default;
  FontCollection& operator=(const FontCollection&) = default;

  void SetLevelHandle(void* handle) override { SetCollectionHandle(handle); }
  void SetCollectionHandle(void* handle) {
    collection_ = static_cast<gp::GpFontCollection*>(handle);
    SetPrivateHandle(handle);
  }
  virtual void SetPrivateHandle(void*) {}

  int32_t GetFamilyCount() {
    return this->template get<INT>(
        [&](INT* v) { return gpf::GdipGetFontCollectionFamilyCount(collection_, v); });
  }

  // Replaces the array by n fresh family objects and attaches the first families of the collection to
  // them; the rest stay empty. Returns how many were found. n of 0 or less (or beyond any collection)
  // gives status 2 and leaves the array as it was. Each family handed out is a clone, so deleting it
  // leaves the collection's own family alone.
  template <class Family>
  int32_t GetFamilies(int32_t n, std::vector<Family>& families) {
    if (n <= 0 || n > kMaxFamilyList) {
      this->keep(gp::InvalidParameter);
      return 0;
    }
    std::vector<gp::GpFontFamily*> handles(n, nullptr);
    families = std::vector<Family>(n);
    INT found = 0;
    if (!this->keep(gpf::GdipGetFontCollectionFamilyList(collection_, n, handles.data(), &found))) return 0;
    found = std::clamp(found, 0, n);
    for (INT i = 0; i < found; ++i) {
      gp::GpFontFamily* own = nullptr;
      if (this->keep(gpf::GdipCloneFontFamily(handles[i], &own))) families[i].SetNativeHandle(own);
    }
    return found;
  }

  bool IsCreated() const { return collection_ != nullptr; }

 protected:
  gp::GpFontCollection* collection() const { return collection_; }

 private:
  gp::GpFontCollection* collection_ = nullptr;
};

template <class F>
class PrivateFontCollection : public FontCollection<F> {
 public:
  PrivateFontCollection() = default;
  // Copies share the native collection; the last holder deletes it.
  PrivateFontCollection(const PrivateFontCollection&) = default;
  PrivateFontCollection& operator=(const PrivateFontCollection& other) {
    if (this == &other) return *this;
    Delete();
    FontCollection<F>::operator=(other);
    private_ = other.private_;
    holders_ = other.holders_;
    return *this;
  }
  ~PrivateFontCollection() override { Delete(); }

  void SetPrivateHandle(void* handle) override {
    private_ = static_cast<gp::GpFontCollection*>(handle);
    holders_.attach(handle);
  }

  bool Create() {
    if (private_) Delete();
    gp::GpFontCollection* made = nullptr;
    const bool ok = this->keep(gpf::GdipNewPrivateFontCollection(&made));
    this->SetNativeHandle(made);
    return ok;
  }

  // False at once, status untouched, when nothing was created.
  bool Delete() {
    if (!private_) return false;
    gp::GpFontCollection* gone = private_;
    const bool ok = this->keep(holders_.last() ? gpf::GdipDeletePrivateFontCollection(&gone) : gp::Ok);
    this->SetNativeHandle(nullptr);
    return ok;
  }

  // A missing or damaged file gives false; the fonts added before stay.
  bool AddFontFile(const base::Text& fileName) {
    const base::Bytes wide = base::ToWide(fileName);
    return this->keep(gpf::GdipPrivateAddFontFile(private_, base::widePtr(wide)));
  }

  bool AddMemoryFont(const base::Bytes& bytes) { return this->keep(addMemoryFont(private_, bytes)); }

 private:
  gp::GpFontCollection* private_ = nullptr;
  Holders holders_;
};

}  // namespace drawing
