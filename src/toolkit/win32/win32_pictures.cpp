// The backend's pictures: an embedded JPEG decoded by WIC, and the bitmap
// file written from it.
#include "toolkit/win32/win32_window.h"

#include <windows.h>
#include <wincodec.h>

#include "platform/win32/text.h"
#include "platform/win32/win32_files.h"

namespace kestrova::toolkit {

namespace {

// A COM interface pointer, released when its owner goes.
template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  // Where a creating call puts the pointer it hands over.
  Interface** put() { return &pointer_; }
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace

ComApartment::ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
  if (joined_) CoUninitialize();
}

DecodedPicture DecodeEmbeddedPicture(const char* resource) {
  DecodedPicture out;
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, widen(resource).c_str(), RT_RCDATA);
  if (found == nullptr) return out;
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = SizeofResource(module, found);
  if (bytes == nullptr || size == 0) return out;

  // Released in the reverse order of their making.
  ComRef<IWICImagingFactory> factory;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  UINT width = 0, height = 0;
  // Why: InitializeFromMemory takes a writable pointer but only reads the resource.
  BYTE* jpeg = static_cast<BYTE*>(const_cast<void*>(bytes));
  bool ok = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_PPV_ARGS(factory.put()))) &&
            SUCCEEDED(factory->CreateStream(stream.put())) && SUCCEEDED(stream->InitializeFromMemory(jpeg, size)) &&
            SUCCEEDED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                       decoder.put())) &&
            SUCCEEDED(decoder->GetFrame(0, frame.put())) &&
            SUCCEEDED(factory->CreateFormatConverter(converter.put())) &&
            SUCCEEDED(converter->Initialize(frame.get(), GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone,
                                            nullptr, 0.0, WICBitmapPaletteTypeCustom)) &&
            SUCCEEDED(converter->GetSize(&width, &height)) && width > 0 && height > 0 && width <= 16384 &&
            height <= 16384;
  if (ok) {
    const UINT stride = (width * 3 + 3) & ~3u;
    out.bgr.resize(static_cast<std::size_t>(stride) * height);
    ok = SUCCEEDED(converter->CopyPixels(nullptr, stride, static_cast<UINT>(out.bgr.size()), out.bgr.data()));
    if (ok) {
      out.width = static_cast<int>(width);
      out.height = static_cast<int>(height);
      out.stride = static_cast<int>(stride);
    } else {
      out.bgr.clear();
    }
  }
  return out;
}

BITMAPINFOHEADER DescribeRows(const DecodedPicture& picture, bool bottom_up) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = picture.width;
  header.biHeight = bottom_up ? picture.height : -picture.height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  return header;
}

void Win32Backend::SavePicture(const EmbeddedPicture& picture, const std::string& path) {
  const DecodedPicture decoded = DecodeEmbeddedPicture(picture.resource);
  if (decoded.width == 0) throw PlatformFailure("no picture to save");
  // A row of the file is as long as a decoded row: its pixels filled to four bytes.
  const std::uint32_t row = static_cast<std::uint32_t>(decoded.width) * 3;
  const std::uint32_t padded = static_cast<std::uint32_t>(decoded.stride);
  const std::uint32_t image = padded * static_cast<std::uint32_t>(decoded.height);
  BITMAPFILEHEADER file_header{};
  BITMAPINFOHEADER info_header = DescribeRows(decoded, true);
  static_assert(sizeof file_header == 14 && sizeof info_header == 40);
  constexpr DWORD kPixelsAt = sizeof file_header + sizeof info_header;  // no colour table between
  file_header.bfType = 0x4D42;  // "BM"
  file_header.bfSize = kPixelsAt + image;
  file_header.bfOffBits = kPixelsAt;
  info_header.biSizeImage = image;
  info_header.biXPelsPerMeter = 2835;  // 72 dots per inch
  info_header.biYPelsPerMeter = 2835;
  NewFile file(path);
  // Why as they lie in memory: Windows is little-endian, as the file is, and
  // the file header is packed, as the file has it.
  file.Write(&file_header, sizeof file_header);
  file.Write(&info_header, sizeof info_header);
  const unsigned char fill[4] = {};
  for (int y = decoded.height - 1; y >= 0; --y) {
    file.Write(decoded.bgr.data() + static_cast<std::size_t>(y) * decoded.stride, row);
    if (padded > row) file.Write(fill, padded - row);
  }
}

}  // namespace kestrova::toolkit
