// The half of window-icons that runs in the game: loaded into it by a hook on its window's thread, it reads the
// window's icons as Windows looks for them, and writes their pixels beside itself, in window-icons.txt.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // BGRA, top row first
};

BITMAPINFO top_down(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

/// The icon's own colour image, with its alpha.
Image own_image(HICON icon) {
  ICONINFO parts{};
  if (!GetIconInfo(icon, &parts)) return {};
  Image image;
  BITMAP bitmap{};
  if (parts.hbmColor && GetObject(parts.hbmColor, sizeof(bitmap), &bitmap)) {
    image.width = bitmap.bmWidth;
    image.height = bitmap.bmHeight;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    BITMAPINFO info = top_down(image.width, image.height);
    HDC screen = GetDC(nullptr);
    if (!GetDIBits(screen, parts.hbmColor, 0, image.height, image.pixels.data(), &info, DIB_RGB_COLORS)) image = {};
    ReleaseDC(nullptr, screen);
  }
  if (parts.hbmColor) DeleteObject(parts.hbmColor);
  if (parts.hbmMask) DeleteObject(parts.hbmMask);
  return image;
}

/// The icon as the system draws it at that size, on white.
Image shown_image(HICON icon, int size) {
  Image image{size, size, {}};
  BITMAPINFO info = top_down(size, size);
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    HGDIOBJ before = SelectObject(dc, bitmap);
    RECT all{0, 0, size, size};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL)) {
      GdiFlush();
      const auto* drawn = static_cast<const std::uint32_t*>(bits);
      image.pixels.assign(drawn, drawn + size * size);
      // What is drawn is opaque, whatever a drawing left in the alpha.
      for (auto& pixel : image.pixels) pixel |= 0xff000000u;
    }
    SelectObject(dc, before);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  if (image.pixels.empty()) image = {};
  return image;
}

bool print(std::FILE* out, const char* name, const Image& image) {
  if (image.pixels.empty()) {
    std::fprintf(out, "error the %s icon's pixels cannot be read\n", name);
    return false;
  }
  std::fprintf(out, "%s %d %d\n", name, image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t bgra = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      std::fprintf(out, "%02x%02x%02x%02x", (bgra >> 16) & 0xff, (bgra >> 8) & 0xff, bgra & 0xff, bgra >> 24);
    }
    std::fprintf(out, "\n");
  }
  return true;
}

HICON window_icon(HWND window, WPARAM which) {
  return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
}

HICON class_icon(HWND window, int which) { return reinterpret_cast<HICON>(GetClassLongPtrW(window, which)); }

/// The icons that the title bar (small) and Alt+Tab (big) draw: the window's own of that size, else its own of the
/// other size, else its class's.
void report(std::FILE* out, HWND window) {
  HICON small = window_icon(window, ICON_SMALL);
  HICON big = window_icon(window, ICON_BIG);
  if (!small) small = big;
  if (!small) small = class_icon(window, GCLP_HICONSM);
  if (!small) small = class_icon(window, GCLP_HICON);
  if (!big) big = class_icon(window, GCLP_HICON);
  if (!big) big = small;
  if (!small) {
    std::fprintf(out, "error the game's window has no icon\n");
    return;
  }
  print(out, "small", own_image(small)) &&
      print(out, "small-shown", shown_image(small, GetSystemMetrics(SM_CXSMICON))) &&
      print(out, "big", own_image(big)) && print(out, "big-shown", shown_image(big, GetSystemMetrics(SM_CXICON)));
}

HMODULE self() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&self), &module);
  return module;
}

}  // namespace

/// Called on the game's thread for each message it takes: the first makes the report.
extern "C" __declspec(dllexport) LRESULT CALLBACK window_icons_hook(int code, WPARAM wparam, LPARAM lparam) {
  static bool reported = false;
  if (code >= 0 && !reported) {
    reported = true;
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(self(), path.data(), MAX_PATH));
    path.replace(path.find_last_of(L'\\') + 1, std::wstring::npos, L"window-icons.part");
    if (std::FILE* out = _wfopen(path.c_str(), L"w")) {
      report(out, FindWindowW(L"SDL_app", L"Pemma Zindle"));
      std::fclose(out);
      std::wstring done = path;
      done.replace(done.size() - 4, 4, L"txt");
      MoveFileExW(path.c_str(), done.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
