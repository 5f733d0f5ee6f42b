/*
 * Carries out the engine's drawing through an SDL renderer. start() makes the device, which
 * drawing, reading back and making textures all need first. Textures go out as engine::Texture and
 * come back through handle_of(), which finds the SDL handle again. set_target() notes its target
 * in target_ as well as telling SDL, since png() and copy_of_target() take their size from that
 * note, or from the window where it is null.
 */
#include "platform/sdl/sdl_renderer.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/numbers.h"
#include "platform/sdl/images.h"

namespace platform {
namespace {

using engine::Blend;
using engine::PixelSize;

struct SdlTexture : engine::Texture {
  SdlTexture(SDL_Renderer& renderer, PixelSize pixels, SDL_TextureAccess access)
      : Texture(pixels),
        handle(sdl::own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, pixels.width, pixels.height),
                        "cannot make a texture")) {}

  sdl::Owned<SDL_Texture> handle;
};

// The cast is unchecked, so a texture must come from this renderer's own make_texture(),
// make_target() or copy_of_target(). Null passes through: to set_target() it means the window, to
// draw() plain colour.
SDL_Texture* handle_of(const engine::Texture* texture) {
  return texture != nullptr ? static_cast<const SdlTexture*>(texture)->handle.get() : nullptr;
}

SDL_BlendMode blend_mode(Blend blend) {
  if (blend == Blend::copy) return SDL_BLENDMODE_NONE;
  // Colours are taken as already multiplied by their alpha, hence a source factor of one. With
  // colour_only the source is scaled by the target's alpha, which leaves that alpha as it was:
  // source 0.5 over target 0.4 gives 0.5 * 0.4 + 0.4 * (1 - 0.5) = 0.4.
  const SDL_BlendFactor source = blend == Blend::colour_only ? SDL_BLENDFACTOR_DST_ALPHA : SDL_BLENDFACTOR_ONE;
  return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, source,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A graphics driver that is unloaded at the end leaves its memory looking like a leak to the sanitizer.
void keep_libraries_loaded() {
#ifdef __SANITIZE_ADDRESS__
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
        return 0;
      },
      &names);
  // Opened only after the walk, not from inside the loader's own callback. RTLD_NOLOAD loads
  // nothing new, and RTLD_NODELETE keeps what is there mapped after its last close.
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

void SdlRenderer::start(SDL_Window& window) {
  renderer_ = sdl::own(SDL_CreateRenderer(&window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                              (sync_ == Sync::with_display ? SDL_RENDERER_PRESENTVSYNC : 0)),
                       "cannot draw on this display");
  // Has to follow the renderer's creation, which is what brings the graphics driver in.
  keep_libraries_loaded();
}

PixelSize SdlRenderer::window_size() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(renderer_.get()), &size.width, &size.height);
  return size;
}

engine::Bitmap SdlRenderer::decode(std::string_view file) const { return sdl::decode_image(file); }

std::unique_ptr<engine::Texture> SdlRenderer::make_texture(const engine::Bitmap& bitmap) {
  auto texture = std::make_unique<SdlTexture>(*renderer_, bitmap.size, SDL_TEXTUREACCESS_STATIC);
  // Bytes from one row to the next, the rows being packed: at four bytes a pixel, a width of 100
  // gives 400.
  const int pitch = bitmap.size.width * static_cast<int>(sizeof(engine::Rgba));
  SDL_UpdateTexture(texture->handle.get(), nullptr, bitmap.pixels.data(), pitch);
  return texture;
}

std::unique_ptr<engine::Texture> SdlRenderer::make_target(PixelSize size) {
  return std::make_unique<SdlTexture>(*renderer_, size, SDL_TEXTUREACCESS_TARGET);
}

void SdlRenderer::set_target(const engine::Texture* target) {
  target_ = target;
  SDL_SetRenderTarget(renderer_.get(), handle_of(target));
  // Every change of target drops the clip, so a caller sets its clip after the target, not before.
  set_clip(std::nullopt);
}

void SdlRenderer::set_clip(const std::optional<engine::Box>& pixels) {
  using engine::rounded;
  const engine::Box box = pixels.value_or(engine::Box{});
  const SDL_Rect rect{rounded(box.left), rounded(box.top), rounded(box.width()), rounded(box.height())};
  // A null rectangle turns clipping off; the empty box above only fills in for the missing value
  // and is not used.
  SDL_RenderSetClipRect(renderer_.get(), pixels ? &rect : nullptr);
}

void SdlRenderer::clear(engine::Rgba colour) {
  SDL_SetRenderDrawColor(renderer_.get(), colour.red, colour.green, colour.blue, colour.alpha);
  // SDL clears the whole target here, whatever the clip.
  SDL_RenderClear(renderer_.get());
}

void SdlRenderer::draw(const engine::Material& material, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices) {
  SDL_Texture* const texture = handle_of(material.texture);
  if (texture == nullptr) {
    // Without a texture SDL blends geometry by the renderer's own mode; with one, by the
    // texture's.
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend_mode(material.blend));
  } else {
    SDL_SetTextureBlendMode(texture, blend_mode(material.blend));
    const SDL_ScaleMode wanted = material.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Starts as the wanted mode, so that a query that fails changes nothing and costs no flush.
    SDL_ScaleMode current = wanted;
    SDL_GetTextureScaleMode(texture, &current);
    if (current != wanted) {
      // SDL changes the mode at once, ahead of the draws it has queued, and behind the back of its own record of
      // which texture is bound. Binding afresh puts that right.
      SDL_RenderFlush(renderer_.get());
      SDL_SetTextureScaleMode(texture, wanted);
      SDL_GL_BindTexture(texture, nullptr, nullptr);
    }
  }

  constexpr int stride = sizeof(engine::Vertex);
  // There must be at least one vertex, as front() of an empty span is undefined.
  const engine::Vertex& first = vertices.front();
  // SDL reads the vertices in place, stepping by the stride. It takes two floats from x and two
  // from u, so y and v must come straight after them, and the colour must be four bytes in
  // SDL_Color's order.
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.colour),
                        stride, &first.u, stride, static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
}

std::string SdlRenderer::png() {
  const PixelSize size = target_ != nullptr ? target_->size : window_size();
  // A target keeps its alpha in the picture; the window is read without any, so it comes out
  // opaque.
  const Uint32 format = target_ != nullptr ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  const sdl::Owned<SDL_Surface> pixels(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, format));
  // The surface's own pitch is used because SDL pads rows to four bytes: five pixels of RGB24 take
  // 15 bytes but a pitch of 16. A failure gives an empty string.
  if (!pixels || SDL_RenderReadPixels(renderer_.get(), nullptr, format, pixels->pixels, pixels->pitch) != 0) return {};
  return sdl::encode_png(*pixels);
}

std::unique_ptr<engine::Texture> SdlRenderer::copy_of_target() {
  engine::Bitmap copy(target_ != nullptr ? target_->size : window_size());
  const int pitch = copy.size.width * static_cast<int>(sizeof(engine::Rgba));
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, copy.pixels.data(), pitch) != 0)
    return nullptr;
  // The pixels go through main memory, so the copy is a separate static texture that later drawing
  // to the target does not alter.
  return make_texture(copy);
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_.get()); }

void SdlRenderer::finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  // Reading back a pixel makes SDL send its queue and wait for the result, which is the point; the
  // pixel itself is dropped.
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace platform
