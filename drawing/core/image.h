// The image classes of both families. ImageBase holds what GpImage and GpBitmap share: the image level (load,
// save, query, frames, properties, palette) and the bitmap methods (create, pixels, areas, rotation); Image
// adds a graphics context on the image and the graphics operations, Bitmap (bitmap.h) keeps the bare bitmap.
//
// A copy is a clone of the source's image (GdipCloneImage) that shares its memory stream, so each object
// disposes only its own image. A method that hands a new image to a target disposes what the target held.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "base/wide.h"
#include "drawing/core/encoders.h"
#include "drawing/core/graphics_ops.h"
#include "drawing/core/object.h"
#include "drawing/core/stream.h"

namespace drawing {

struct PropertyItem {
  int32_t Id = 0;
  int32_t Length = 0;
  int32_t Type = 0;
  base::Bytes Value;  // Length bytes
};

struct Palette {
  int32_t Flags = 0;
  int32_t Count = 0;
  std::vector<uint32_t> Entries;  // ARGB
};

// What ApplyEffect needs of an effect object: its native handle, whether it wants auxiliary data, and a place
// for the auxiliary data GDI+ hands back (released with GdipFree).
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void* GetNativeHandle() const = 0;
  virtual int32_t GetAuxDataSize() const = 0;
  virtual void SetAuxDataSize(int32_t size) = 0;
  virtual void* GetAuxData() const = 0;
  virtual void SetAuxData(void* data) = 0;
  virtual bool WantsAuxData() const = 0;
};

// The box a w x h picture needs once turned by angle degrees, measured between the outer pixel centres, so an
// angle of 0 gives (w - 1, h - 1).
void RotatedSize(float width, float height, int32_t angle, float& newWidth, float& newHeight);
// False when a bitmap of this size would need 2 GB or more of pixels: GDI+ would overflow its size arithmetic
// there instead of failing.
bool PixelsFit(int32_t width, int32_t height, int32_t format);
// GdipBitmapApplyEffect, which only GDI+ 1.1 exports and the import library lacks; NotImplemented without.
gp::Status BitmapApplyEffect(gp::GpBitmap* bitmap, void* effect, RECT* rectangle, BOOL wantAuxData,
                             void** auxData, INT* auxDataSize);
// A UTF-16 byte set as GDI+ takes it: a copy with a terminating zero when the set lacks one.
base::Bytes TerminatedWide(const base::Bytes& wide);
// Opens the graphics context of an image: GdipGetImageGraphicsContext, which GDI+ on Windows refuses for
// 1-, 4- and 8-bit indexed pictures. Tests may put a stand-in in its place where the local GDI+ opens one.
using GraphicsOpener = gp::Status(WINGDIPAPI*)(gp::GpImage*, gp::GpGraphics**);
GraphicsOpener& imageGraphicsOpener();
// GDI+'s PropertyItem and ColorPalette blocks read back; a palette block's count is bounded by its entries.
PropertyItem ReadPropertyItem(const uint8_t* block, size_t size);
base::Bytes PaletteBlock(const Palette& palette);
Palette ReadPalette(const base::Bytes& block);

template <class F>
class ImageBase : public Object<F> {
  using O = Object<F>;

 public:
  using Stream = MemoryStream<F>;

  ImageBase() = default;
  ImageBase(const ImageBase&) = delete;
  ImageBase& operator=(const ImageBase&) = delete;

  // The image level keeps its own copy of the handle, then the class's hook.
  void SetLevelHandle(void* handle) override {
    image_ = handle;
    this->LevelHook(handle);
  }

  bool Clone(ImageBase* target) const {
    if (!target) return O::keep(gp::InvalidParameter);
    gp::GpImage* clone = nullptr;
    if (!call(gpf::GdipCloneImage, &clone)) return false;
    return handTo(target, clone, true);
  }
  bool SaveToFile(const base::Text& fileName, const base::Text& format = {},
                  const EncoderParameters* parameters = nullptr) const {
    return SaveToFileW(base::ToWide(fileName), format, parameters);
  }
  bool SaveToFileW(const base::Bytes& fileName, const base::Text& format = {},
                   const EncoderParameters* parameters = nullptr) const {
    gp::Status found = gp::Ok;
    const CLSID clsid = EncoderClsid(format, found);
    // Without an encoder GDI+ would still create the file, emptying one that is there, before it fails.
    if (clsid == CLSID{}) return O::keep(found != gp::Ok ? found : gp::UnknownImageFormat);
    const base::Bytes name = TerminatedWide(fileName), block = blockOf(parameters);
    return call(gpf::GdipSaveImageToFile, base::widePtr(name), &clsid, parameterBlockOf(block));
  }
  // The encoded picture; empty when no encoder serves the format or the save fails.
  base::Bytes SaveToBytes(const base::Text& format = {},
                          const EncoderParameters* parameters = nullptr) const {
    const CLSID clsid = encoder(format);
    const base::Bytes block = blockOf(parameters);
    Stream out;
    IStream* stream = out.Create();
    if (!stream) {
      O::keep(gp::OutOfMemory);
      return {};
    }
    if (!call(gpf::GdipSaveImageToStream, stream, &clsid, parameterBlockOf(block))) return {};
    return out.ToBytes();
  }
  bool SaveAdd(const EncoderParameters& parameters) {
    const base::Bytes block = EncoderParameterBlock(parameters);
    return call(gpf::GdipSaveAdd, parameterBlockOf(block));
  }
  bool SaveAddImage(const ImageBase* image, const EncoderParameters& parameters) {
    const base::Bytes block = EncoderParameterBlock(parameters);
    return call(gpf::GdipSaveAddImage, handleOf<gp::GpImage>(image), parameterBlockOf(block));
  }
  bool GetEncoderParameterList(const base::Text& format, EncoderParameters& parameters) const {
    const CLSID clsid = encoder(format);
    UINT size = 0;
    if (!call(gpf::GdipGetEncoderParameterListSize, &clsid, &size)) return false;
    base::Bytes block(size, 0);
    if (size < sizeof(UINT)) return O::keep(gp::GenericError);
    if (!call(gpf::GdipGetEncoderParameterList, &clsid, size,
              reinterpret_cast<gp::EncoderParameters*>(block.data())))
      return false;
    parameters = ReadEncoderParameters(block);
    return true;
  }
  // Braced GUID text; as any getter, the zero value on failure: the text of the zero GUID.
  base::Text GetRawFormat() const {
    GUID format{};
    if (!call(gpf::GdipGetImageRawFormat, &format)) format = GUID{};
    return base::GuidToText(format);
  }
  bool GetBounds(gp::RectF& rectangle, int32_t& unit) const {
    gp::Unit u{};
    const bool ok = call(gpf::GdipGetImageBounds, &rectangle, &u);
    unit = u;
    return ok;
  }
  bool GetPhysicalDimension(gp::SizeF& size) const {
    return call(gpf::GdipGetImageDimension, &size.Width, &size.Height);
  }
  int32_t GetType() const { return value<int32_t>(gpf::GdipGetImageType); }
  int32_t GetWidth() const { return value<int32_t>(gpf::GdipGetImageWidth); }
  int32_t GetHeight() const { return value<int32_t>(gpf::GdipGetImageHeight); }
  // Resolution getters differ by class: GpImage asks its graphics context, GpBitmap the image.
  int32_t GetFlags() const { return value<int32_t>(gpf::GdipGetImageFlags); }
  int32_t GetPixelFormat() const { return value<int32_t>(gpf::GdipGetImagePixelFormat); }
  bool GetThumbnailImage(int32_t width, int32_t height, ImageBase* target) const {
    // 0 x 0 asks for GDI+'s own thumbnail size.
    if (!target || width < 0 || height < 0 || !PixelsFit(width, height, PixelFormat32bppPARGB))
      return O::keep(gp::InvalidParameter);
    gp::GpImage* thumbnail = nullptr;
    if (!call(gpf::GdipGetImageThumbnail, width, height, &thumbnail, nullptr, nullptr)) return false;
    return handTo(target, thumbnail, true);
  }
  int32_t GetFrameCount(const base::Text& dimension) const {
    const GUID guid = base::TextToGuid(dimension);
    return value<UINT>([&](UINT* count) { return gpf::GdipImageGetFrameCount(image(), &guid, count); });
  }
  bool GetFrameDimensionsList(std::vector<base::Text>& dimensions) const {
    const UINT count = value<UINT>(gpf::GdipImageGetFrameDimensionsCount);
    if (O::LastStatus() != 0) return false;
    std::vector<GUID> guids(count);
    if (count && !call(gpf::GdipImageGetFrameDimensionsList, guids.data(), count)) return false;
    dimensions.clear();
    for (const GUID& g : guids) dimensions.push_back(base::GuidToText(g));
    return true;
  }
  bool SelectActiveFrame(const base::Text& dimension, int32_t index) {
    const GUID guid = base::TextToGuid(dimension);
    return call(gpf::GdipImageSelectActiveFrame, &guid, static_cast<UINT>(index));
  }
  // Frame delays in hundredths of a second; false, and the array as it was, without the property.
  bool GetFrameDelays(std::vector<int32_t>& delays) const {
    PropertyItem item;
    if (!GetPropertyItem(PropertyTagFrameDelay, item)) return false;
    delays.assign(item.Value.size() / 4, 0);
    for (size_t i = 0; i < delays.size(); ++i) delays[i] = base::readAt<int32_t>(item.Value, 4 * i);
    return true;
  }
  bool GetPropertyItem(int32_t id, PropertyItem& item) const {
    const PROPID propid = static_cast<PROPID>(id);
    const UINT size = value<UINT>([&](UINT* v) { return gpf::GdipGetPropertyItemSize(image(), propid, v); });
    if (O::LastStatus() != 0) return false;
    if (size < sizeof(gp::PropertyItem)) return O::keep(gp::GenericError);
    std::vector<uint64_t> block((size + 7) / 8, 0);  // aligned for the record at its start
    if (!call(gpf::GdipGetPropertyItem, propid, size, reinterpret_cast<gp::PropertyItem*>(block.data())))
      return false;
    item = ReadPropertyItem(reinterpret_cast<const uint8_t*>(block.data()), size);
    return true;
  }
  // The value's length is bounded by the bytes the item has.
  bool SetPropertyItem(const PropertyItem& item) {
    const ULONG length = static_cast<ULONG>(std::min<size_t>(std::max(item.Length, 0), item.Value.size()));
    const gp::PropertyItem record{static_cast<PROPID>(item.Id), length, static_cast<WORD>(item.Type),
                                  const_cast<uint8_t*>(item.Value.data())};
    return call(gpf::GdipSetPropertyItem, &record);
  }
  bool RemovePropertyItem(int32_t id) { return call(gpf::GdipRemovePropertyItem, static_cast<PROPID>(id)); }
  bool GetPropertyIdList(std::vector<int32_t>& ids) const {
    const UINT count = value<UINT>(gpf::GdipGetPropertyCount);
    if (O::LastStatus() != 0) return false;
    std::vector<PROPID> list(count);
    if (count && !call(gpf::GdipGetPropertyIdList, count, list.data())) return false;
    ids.assign(list.begin(), list.end());
    return true;
  }
  bool RotateFlip(int32_t type) {
    return call(gpf::GdipImageRotateFlip, static_cast<gp::RotateFlipType>(type));
  }
  bool GetPalette(Palette& palette) const {
    const INT size = value<INT>(gpf::GdipGetImagePaletteSize);
    if (O::LastStatus() != 0) return false;
    if (size < static_cast<INT>(2 * sizeof(UINT))) return O::keep(gp::GenericError);
    std::vector<uint32_t> block((size + 3) / 4, 0);
    if (!call(gpf::GdipGetImagePalette, reinterpret_cast<gp::ColorPalette*>(block.data()), size))
      return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(block.data());
    palette = ReadPalette(base::Bytes(bytes, bytes + size));
    return true;
  }
  bool SetPalette(const Palette& palette) {
    const base::Bytes block = PaletteBlock(palette);
    std::vector<uint32_t> aligned((block.size() + 3) / 4, 0);
    std::memcpy(aligned.data(), block.data(), block.size());
    return call(gpf::GdipSetImagePalette, reinterpret_cast<const gp::ColorPalette*>(aligned.data()));
  }
  bool IsLoaded() const { return image_ != nullptr; }

  // Releases the image (and the graphics context on it) and the member stream; false when there is none.
  bool Dispose() {
    gp::GpBitmap* held = bitmap();
    if (!held) return false;
    releaseGraphics();
    // The image goes before its stream: GDI+ may still read the stream while it lets the image go.
    O::keep(gpf::GdipDisposeImage(held));
    const int32_t status = O::LastStatus();
    stream_.Close();
    this->SetNativeHandle(nullptr);
    return O::keep(static_cast<gp::Status>(status));
  }
  bool CreateFromFile(const base::Text& fileName, std::optional<bool> useIcm = std::nullopt) {
    return CreateFromFileW(base::ToWide(fileName), useIcm);
  }
  bool CreateFromFileW(const base::Bytes& fileName, std::optional<bool> useIcm = std::nullopt) {
    Dispose();
    const base::Bytes name = TerminatedWide(fileName);
    const auto create =
        useIcm.value_or(false) ? gpf::GdipCreateBitmapFromFileICM : gpf::GdipCreateBitmapFromFile;
    return adopt([&](gp::GpBitmap** out) { return create(base::widePtr(name), out); });
  }
  // The bytes go into the member stream, which stays open while the image lives: GDI+ may read it lazily.
  bool CreateFromBytes(const base::Bytes& bytes, std::optional<bool> useIcm = std::nullopt) {
    Dispose();
    IStream* stream = stream_.Create(bytes);
    if (!stream) return O::keep(gp::OutOfMemory);
    const auto create =
        useIcm.value_or(false) ? gpf::GdipCreateBitmapFromStreamICM : gpf::GdipCreateBitmapFromStream;
    if (adopt([&](gp::GpBitmap** out) { return create(stream, out); })) return true;
    if (!IsLoaded()) stream_.Close();
    return false;
  }
  bool Create(int32_t width, int32_t height, std::optional<int32_t> format = std::nullopt,
              std::optional<int32_t> stride = std::nullopt, BYTE* scan0 = nullptr) {
    return Create2(width, height, format.value_or(PixelFormat32bppARGB), stride.value_or(0), scan0);
  }
  bool Create2(int32_t width, int32_t height, int32_t format, int32_t stride, BYTE* scan0) {
    Dispose();
    if (!scan0 && !PixelsFit(width, height, format)) return O::keep(gp::InvalidParameter);
    return adopt([&](gp::GpBitmap** out) {
      return gpf::GdipCreateBitmapFromScan0(width, height, stride, format, scan0, out);
    });
  }
  bool CreateFromGraphics(int32_t width, int32_t height, const Object<F>* graphics) {
    Dispose();
    if (!PixelsFit(width, height, PixelFormat32bppARGB)) return O::keep(gp::InvalidParameter);
    return adopt([&](gp::GpBitmap** out) {
      return gpf::GdipCreateBitmapFromGraphics(width, height, handleOf<gp::GpGraphics>(graphics), out);
    });
  }
  bool CreateFromGdiDib(const BITMAPINFO* bitmapInfo, void* bits) {
    Dispose();
    return adopt([&](gp::GpBitmap** out) { return gpf::GdipCreateBitmapFromGdiDib(bitmapInfo, bits, out); });
  }
  bool CreateFromHBITMAP(HBITMAP hbitmap, std::optional<HPALETTE> palette = std::nullopt) {
    Dispose();
    return adopt([&](gp::GpBitmap** out) {
      return gpf::GdipCreateBitmapFromHBITMAP(hbitmap, palette.value_or(nullptr), out);
    });
  }
  bool CreateFromHICON(HICON hicon) {
    Dispose();
    return adopt([&](gp::GpBitmap** out) { return gpf::GdipCreateBitmapFromHICON(hicon, out); });
  }
  bool CreateFromResource(HINSTANCE instance, const base::Text& name) {
    Dispose();
    const base::Bytes wide = base::ToWide(name);
    return adopt([&](gp::GpBitmap** out) {
      return gpf::GdipCreateBitmapFromResource(instance, base::widePtr(wide), out);
    });
  }
  uint32_t GetPixel(int32_t x, int32_t y) const {
    return value<gp::ARGB>([&](gp::ARGB* v) { return gpf::GdipBitmapGetPixel(bitmap(), x, y, v); });
  }
  bool SetPixel(int32_t x, int32_t y, uint32_t colour) {
    return onBitmap(gpf::GdipBitmapSetPixel, x, y, colour);
  }
  HBITMAP GetHBITMAP(std::optional<uint32_t> background = std::nullopt) const {
    return value<HBITMAP>(
        [&](HBITMAP* v) { return gpf::GdipCreateHBITMAPFromBitmap(bitmap(), v, background.value_or(0)); });
  }
  HICON GetHICON() const {
    return value<HICON>([&](HICON* v) { return gpf::GdipCreateHICONFromBitmap(bitmap(), v); });
  }
  bool CloneArea(float x, float y, float width, float height, int32_t format, ImageBase* target) const {
    if (!target) return O::keep(gp::InvalidParameter);
    gp::GpBitmap* area = nullptr;
    if (!O::keep(gpf::GdipCloneBitmapArea(x, y, width, height, format, bitmap(), &area))) return false;
    return handTo(target, area, true);
  }
  bool CloneAreaI(int32_t x, int32_t y, int32_t width, int32_t height, int32_t format,
                  ImageBase* target) const {
    if (!target) return O::keep(gp::InvalidParameter);
    gp::GpBitmap* area = nullptr;
    if (!O::keep(gpf::GdipCloneBitmapAreaI(x, y, width, height, format, bitmap(), &area))) return false;
    return handTo(target, area, true);
  }
  bool LockBits(const gp::Rect* rectangle, int32_t flags, int32_t format, gp::BitmapData& data) {
    return onBitmap(gpf::GdipBitmapLockBits, rectangle, static_cast<UINT>(flags), format, &data);
  }
  bool UnlockBits(gp::BitmapData& data) { return onBitmap(gpf::GdipBitmapUnlockBits, &data); }
  bool SetResolution(float dpiX, float dpiY) { return onBitmap(gpf::GdipBitmapSetResolution, dpiX, dpiY); }
  bool ApplyEffect(ImageEffect& effect, std::optional<RECT> rectangle = std::nullopt) {
    if (void* old = effect.GetAuxData()) {
      gpf::GdipFree(old);
      effect.SetAuxData(nullptr);
      effect.SetAuxDataSize(0);
    }
    void* aux = nullptr;
    INT auxSize = 0;
    const bool ok = onBitmap(BitmapApplyEffect, effect.GetNativeHandle(), rectangle ? &*rectangle : nullptr,
                             effect.WantsAuxData(), &aux, &auxSize);
    effect.SetAuxData(aux);
    effect.SetAuxDataSize(auxSize);
    return ok;
  }
  // Turns the picture by angle degrees about its centre into a new 32-bit ARGB bitmap of the given size (the
  // rotated size when none is given) and hands it to target, which may be this object. A failed draw leaves
  // target as it was.
  bool Rotate(float angle, ImageBase* target, std::optional<uint32_t> fillColour = std::nullopt,
              std::optional<int32_t> interpolation = std::nullopt,
              std::optional<gp::SizeF> size = std::nullopt) const {
    if (!target) return O::keep(gp::InvalidParameter);
    const float w = static_cast<float>(GetWidth()), h = static_cast<float>(GetHeight());
    float W = 0, H = 0;
    if (size) {
      W = size->Width, H = size->Height;
    } else {
      GetRotatedSize(w, h, static_cast<int32_t>(angle), W, H);
    }
    const int32_t pixelsX = static_cast<int32_t>(W), pixelsY = static_cast<int32_t>(H);
    if (!PixelsFit(pixelsX, pixelsY, PixelFormat32bppARGB)) return O::keep(gp::InvalidParameter);
    const float dpiX = value<float>(gpf::GdipGetImageHorizontalResolution);
    const float dpiY = value<float>(gpf::GdipGetImageVerticalResolution);
    gp::GpBitmap* made = nullptr;
    if (!O::keep(gpf::GdipCreateBitmapFromScan0(pixelsX, pixelsY, 0, PixelFormat32bppARGB, nullptr, &made)))
      return false;
    gpf::GdipBitmapSetResolution(made, dpiX, dpiY);
    gp::GpGraphics* g = nullptr;
    if (!O::keep(gpf::GdipGetImageGraphicsContext(made, &g))) return gpf::GdipDisposeImage(made), false;
    auto fail = [&] { return gpf::GdipDeleteGraphics(g), gpf::GdipDisposeImage(made), false; };
    if (fillColour) {
      gp::GpSolidFill* brush = nullptr;
      if (!O::keep(gpf::GdipCreateSolidFill(*fillColour, &brush))) return fail();
      gpf::GdipFillRectangleI(g, brush, 0, 0, pixelsX, pixelsY);
      gpf::GdipDeleteBrush(brush);
    }
    if (interpolation) gpf::GdipSetInterpolationMode(g, static_cast<gp::InterpolationMode>(*interpolation));
    gp::GpMatrix* m = nullptr;
    if (!O::keep(gpf::GdipCreateMatrix(&m))) return fail();
    gpf::GdipTranslateMatrix(m, W / 2, H / 2, gp::MatrixOrderPrepend);
    gpf::GdipRotateMatrix(m, angle, gp::MatrixOrderPrepend);
    gpf::GdipTranslateMatrix(m, -W / 2, -H / 2, gp::MatrixOrderPrepend);
    gpf::GdipTranslateMatrix(m, (W - w) / 2, (H - h) / 2, gp::MatrixOrderPrepend);
    gpf::GdipSetWorldTransform(g, m);
    const gp::Status drawn = gpf::GdipDrawImage(g, image(), 0, 0);
    gpf::GdipResetWorldTransform(g);
    gpf::GdipDeleteMatrix(m);
    if (!O::keep(drawn)) return fail();
    gpf::GdipDeleteGraphics(g);
    return handTo(target, made, false);
  }
  static void GetRotatedSize(float width, float height, int32_t angle, float& newWidth, float& newHeight) {
    RotatedSize(width, height, angle, newWidth, newHeight);
  }
  // True when the pixel lies inside the picture and is not fully transparent.
  bool IsPixelVisible(int32_t x, int32_t y) const {
    const int32_t w = GetWidth(), h = GetHeight();
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    return (GetPixel(x, y) >> 24) != 0;
  }

 protected:
  gp::GpImage* image() const { return static_cast<gp::GpImage*>(image_); }
  // The handle of the class's own level: the graphics image of GpImage, the bitmap of GpBitmap.
  virtual gp::GpBitmap* bitmap() const = 0;
  virtual void releaseGraphics() {}

  // The one GDI+ call of a wrapper, on the image or the bitmap handle.
  template <class Fn, class... A>
  bool call(Fn fn, A... args) const {
    return O::keep(fn(image(), args...));
  }
  template <class Fn, class... A>
  bool onBitmap(Fn fn, A... args) const {
    return O::keep(fn(bitmap(), args...));
  }
  // A getter: either GDI+'s own getter on the image, or a call that writes the value.
  template <class T, class Out>
  T value(gp::Status(WINGDIPAPI* fn)(gp::GpImage*, Out*)) const {
    return static_cast<T>(O::template get<Out>([&](Out* v) { return fn(image(), v); }));
  }
  template <class T, class Call>
  T value(Call c) const {
    return O::template get<T>(c);
  }

  // A created bitmap becomes this object's image (the class's hook opens what it needs on it). The result
  // and the status are the creation's: a picture that got no graphics context is loaded all the same, and
  // only drawing on it fails.
  template <class Create>
  bool adopt(Create create) {
    gp::GpBitmap* made = nullptr;
    if (!O::keep(create(&made))) return false;
    this->SetNativeHandle(made);
    return O::keep(gp::Ok);
  }
  // A new image made from this one goes to target, which lets go of what it held. An image cut from this one
  // may still read this one's stream, so it shares it.
  bool handTo(ImageBase* target, gp::GpImage* made, bool sharesStream) const {
    const Stream shared = sharesStream ? stream_ : Stream{};
    target->Dispose();
    target->stream_ = shared;
    return target->adopt([&](gp::GpBitmap** out) {
      *out = static_cast<gp::GpBitmap*>(made);
      return gp::Ok;
    });
  }
  void copyFrom(const ImageBase& source) {
    if (&source == this) return;
    if (source.IsLoaded()) {
      source.Clone(this);
    } else {
      Dispose();
    }
  }

 private:
  static base::Bytes blockOf(const EncoderParameters* parameters) {
    return parameters ? EncoderParameterBlock(*parameters) : base::Bytes{};
  }
  static CLSID encoder(const base::Text& format) {
    gp::Status status = gp::Ok;
    const CLSID clsid = EncoderClsid(format, status);
    O::keep(status);
    return clsid;
  }

  void* image_ = nullptr;
  Stream stream_;
};

// GpImage: the image with a graphics context open on it, and the graphics operations on that context (their
// GetDpiX and GetDpiY are the image's resolution getters). An indexed picture gets no context: it loads,
// saves and reads as any other, and the drawing operations answer InvalidParameter.
template <class F>
class Image : public ImageBase<F>, public ImageGraphicsOps<F, Image<F>> {
  using O = Object<F>;

 public:
  Image() = default;
  Image(const Image& source) : ImageBase<F>() { this->copyFrom(source); }
  Image& operator=(const Image& source) {
    this->copyFrom(source);
    return *this;
  }
  ~Image() override { this->Dispose(); }

  void LevelHook(void* image) override { SyncGraphics(image); }
  // Keeps the graphics context on the image the object holds: a new image gets a new context, none gets none.
  void SyncGraphics(void* image) {
    if (graphicsImage_ && graphicsImage_ == image) return;
    graphicsImage_ = image;
    releaseGraphics();
    // Refused on an indexed picture: the image stays without a context, and its drawing slots fail.
    if (image && !O::keep(imageGraphicsOpener()(static_cast<gp::GpImage*>(image), &graphics_)))
      graphics_ = nullptr;
  }

  gp::GpGraphics* graphics() const { return graphics_; }

 protected:
  gp::GpBitmap* bitmap() const override { return static_cast<gp::GpBitmap*>(graphicsImage_); }
  void releaseGraphics() override {
    if (!graphics_) return;
    O::keep(gpf::GdipDeleteGraphics(graphics_));
    graphics_ = nullptr;
  }

 private:
  gp::GpGraphics* graphics_ = nullptr;
  void* graphicsImage_ = nullptr;
};

}  // namespace drawing
