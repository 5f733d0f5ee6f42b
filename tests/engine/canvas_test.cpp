/*
 * Draws small scenes through a real Canvas and renderer and compares single pixels of the
 * resulting PNG. The art is painted in code and saved to a temporary folder, so each expected
 * colour and edge can be worked out from known sizes. In the fixture, a puppet's draw callback
 * runs the test's drawing, stage.run makes a frame of it, stage.render shows it, and show returns
 * a function that reads pixels in room units. Other tests count batches, measure text, or break
 * and withhold files to check loading.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>

#include "engine/data_on_its_way.h"
#include "engine/stage.h"
#include "platform/sdl/sdl.h"
#include "support/temporary_folder.h"

namespace engine {

// The test library finds this through the namespace of Rgba, so it has to stand outside the
// unnamed one. The plus signs turn the byte channels into ints, which print as numbers and not as
// characters.
void PrintTo(const Rgba& pixel, std::ostream* out) {
  *out << +pixel.red << ' ' << +pixel.green << ' ' << +pixel.blue << ' ' << +pixel.alpha;
}

namespace {

constexpr Folder toys{1};
constexpr Folder fonts{2};
constexpr Picture block{asset_id("block")};      // frames: solid red, half-clear blue
constexpr Picture stripes{asset_id("stripes")};  // every fourth column is white, the rest black
constexpr Picture doll{asset_id("doll")};        // two red blocks on one spot; one slides right over two frames
constexpr Font font{asset_id("font")};

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba black{0, 0, 0, 255};
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba grey{100, 100, 100, 255};

// Allows each channel to be off by 3, which absorbs rounding in blending and filtering.
MATCHER_P(Is, colour, testing::PrintToString(colour)) {
  return std::max({std::abs(arg.red - colour.red), std::abs(arg.green - colour.green), std::abs(arg.blue - colour.blue),
                   std::abs(arg.alpha - colour.alpha)}) <= 3;
}

Manifest write_art(const std::string& folder) {
  std::vector<Rgba> page(std::size_t{128} * 32);
  for (std::size_t i = 0; i < page.size(); ++i) {
    const std::array cells{red, Rgba{0, 0, 255, 128}, i % 4 == 0 ? white : black, white};
    // The page is four cells of 32 × 32 side by side, and i % 128 / 32 picks the cell from the
    // column. As 128 divides by 4, i % 4 above puts the white stripes in the same columns on each
    // row.
    page[i] = cells.at(i % 128 / 32);
  }
  // The surface borrows the pixels of page, so page is declared first and outlives it.
  const platform::sdl::Owned<SDL_Surface> pixels(
      SDL_CreateRGBSurfaceWithFormatFrom(page.data(), 128, 32, 32, 128 * 4, SDL_PIXELFORMAT_RGBA32));
  IMG_SavePNG(pixels.get(), (folder + "/page.png").c_str());

  const Box box{-10, -10, 10, 10};
  // Cuts 20 × 20 out of the middle of a 32-wide cell, leaving 6 pixels of the same colour around
  // it so that filtering at the edges picks up no neighbour. The blue frame starts at 32 + 6 = 38
  // for the same reason.
  const Image solid{0, 6, 6, 20, 20, box, true};
  const Image letter{1, 100, 4, 8, 10, {0, 0, 8, 10}};
  return {
      .pages = {{"page.png", toys, 128, 32}, {"page.png", fonts, 128, 32}},
      .rigs = {{.joints = {{}, {.parent = 0}}, .parts = {{0, solid}, {1, solid}}}},
      .pictures = {{.name = "block", .box = box, .images = {solid, {0, 38, 6, 20, 20, box}}},
                   {.name = "stripes", .images = {{0, 64, 0, 32, 32, {0, 0, 32, 32}}}},
                   {.name = "doll", .box = box, .rig = 0, .pose = {{{{}, {}}, {0, 1}}, {{{}, {.dx = 40}}, {0, 1}}}}},
      .fonts = {{"font", 10, {{U'°', 9, letter}, {'i', 10, letter}, {' ', 5}}}}};
}

class Pixels {
 public:
  // Converts whatever format the PNG decodes to into four bytes a pixel, which is what lets the
  // reader below treat the rows as Rgba. The 1 makes the loader close its stream.
  explicit Pixels(const std::string& png) {
    const auto loaded =
        platform::sdl::own(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1), "no PNG");
    surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }

  // The coordinates are not checked, so they must lie inside the picture.
  Rgba operator()(int x, int y) const { return static_cast<const Rgba*>(surface_->pixels)[y * surface_->w + x]; }

 private:
  platform::sdl::Owned<SDL_Surface> surface_;
};

/// A grey room of 100 × 100 units, a pixel each, between two black bars in a window of 100 × 120.
struct CanvasTest : testing::Test {
  CanvasTest() {
    stage.room_size = {100, 100};
    stage.background = {100, 100, 100};
  }

  void draw(const std::function<void()>& drawing) {
    // The callback refers to the caller's drawing, so each call installs its own before it runs a
    // frame.
    artist.on_draw = [&](Canvas&) { drawing(); };
    stage.run();
  }

  /// The window's pixels in room units.
  auto show(const std::function<void()>& drawing) {
    draw(drawing);
    stage.render();
    // The window is 120 high and the room 100, so room row 0 is window row 10, and row -1 reads
    // the upper bar. The pixels are moved into the function, which keeps them readable after later
    // frames.
    return [pixels = Pixels(stage.renderer.png())](int x, int y) { return pixels(x, y + 10); };
  }

  // Comes before the stage, which reads its files from this folder and so must be destroyed first.
  TemporaryFolder data;
  Stage stage{write_art(data.path()), data.path(), {100, 120}};
  Canvas& canvas = stage.canvas;
  Puppet& artist = stage.make<Puppet>(stage);
};

TEST_F(CanvasTest, BlendsTintsAndFiltersPictures) {
  // The block lies over grey 100. At half alpha red gives 127.5 + 50, about 178, and alpha 7
  // counts as 1. Frame -0.5 wraps round to the last one, the blue. Adding half-clear blue gives
  // 100 + 128 = 228, while copy ignores the grey and leaves 128.
  const std::vector<std::pair<Look, Rgba>> cases{
      {{}, red},
      {{.alpha = 0.5}, {178, 50, 50, 255}},
      {{.alpha = 7}, red},
      {{.frame = -0.5}, {50, 50, 178, 255}},
      {{.frame = 1, .blend = Blend::add}, {100, 100, 228, 255}},
      {{.frame = 1, .blend = Blend::copy}, {0, 0, 128, 255}},
      {{.tint = {128, 255, 255}}, {128, 0, 0, 255}},
      {{.frame = 1, .tint = {0, 255, 0}, .filter = Filter::silhouette}, {50, 178, 50, 255}},
      {{.filter = Filter::grey}, {76, 76, 76, 255}},
      {{.scale = 0}, grey}};
  for (const auto& [look, expected] : cases)
    EXPECT_THAT(show([&look = look, this] { canvas.draw(block, {50, 50}, look); })(50, 50), Is(expected));
}

TEST_F(CanvasTest, PartsArePlacedByTheirCornerAndClampedToThePicture) {
  // The part is cut down to what the picture has, 15 to 20 across and 0 to 10 down. Doubled, that
  // is 10 × 20 pixels, which end at 39 and 49.
  const auto at = show([&] { canvas.draw_part(block, {15, 0, 90, 10}, {30, 30}, {.scale = 2}); });
  EXPECT_THAT((std::array{at(30, 30), at(39, 49)}), testing::Each(Is(red)));
  EXPECT_THAT((std::array{at(29, 30), at(40, 30), at(30, 50)}), testing::Each(Is(grey)));
}

TEST_F(CanvasTest, ShrunkenPicturesDoNotShimmer) {
  // At a quarter of the size each pixel covers four columns, one white and three black, so it is
  // 255 / 4, about 64, wherever the picture falls between pixels.
  for (const double x : {20.0, 20.25, 20.5, 20.75}) {
    const auto at = show([&] { canvas.draw(stripes, {x, 20}, {.scale = 0.25}); });
    EXPECT_THAT(at(24, 24), Is(Rgba{64, 64, 64, 255})) << x;
  }
}

TEST_F(CanvasTest, AFigureMovesBetweenFramesAndFadesAsOne) {
  // A quarter of the way to the second frame the block has slid 40 × 0.25 = 10, so the two cover
  // 10 to 30 and 20 to 40. If each part faded by itself, the overlap at 25 would come out redder
  // than the rest.
  const auto at = show([&] { canvas.draw(doll, {20, 50}, {.frame = 0.25, .alpha = 0.5}); });
  const Rgba faded{178, 50, 50, 255};
  EXPECT_THAT((std::array{at(15, 50), at(25, 50), at(38, 50)}), testing::Each(Is(faded)));
  EXPECT_THAT(at(42, 50), Is(grey));
}

TEST_F(CanvasTest, ShapesHaveSoftEdgesAndSectorsRunClockwise) {
  const auto at = show([&] {
    // A quarter turn starts at the top and runs clockwise, so it fills only the upper right.
    canvas.fill_sector({50, 50}, 30.5, 0.25, {colour::white});
    canvas.fill_gradient({0, 0, 10, 100}, {colour::black}, {colour::white});
  });
  EXPECT_THAT(at(60, 40), Is(white));
  EXPECT_THAT((std::array{at(40, 40), at(60, 60), at(78, 22)}), testing::Each(Is(grey)));
  // The centre of this pixel is about 30.5 from the middle, right on the rim, so it is only partly
  // covered.
  EXPECT_NEAR(at(80, 48).red, 170, 40);
  // A quarter of the way down, the blend from black to white has reached about 65.
  EXPECT_THAT(at(5, 25), Is(Rgba{65, 65, 65, 255}));
}

TEST_F(CanvasTest, TheViewZoomsAndNothingSpillsOverAClipOrTheLetterbox) {
  stage.view = Box{0, 0, 50, 50};
  // The view shows 50 units in 100 pixels, so sizes double. The first two clips share 20 to 30
  // across and at most 20 down, which is 40 to 59 and up to 39 on the screen. The third lies
  // outside the outer clip and must show nothing, and the last fill shows that the clip has been
  // lifted.
  const auto at = show([&] {
    canvas.clipped({10, -50, 30, 20}, [&] {
      canvas.clipped({20, -50, 90, 90}, [&] { canvas.fill({-99, -99, 99, 99}, {colour::red}); });
      canvas.clipped({70, 70, 90, 90}, [&] { canvas.fill({-99, -99, 99, 99}, {colour::white}); });
    });
    canvas.fill({0, 45, 5, 50}, {colour::white});
  });
  EXPECT_THAT((std::array{at(40, 0), at(59, 39)}), testing::Each(Is(red)));
  EXPECT_THAT((std::array{at(39, 0), at(60, 0), at(40, 40)}), testing::Each(Is(grey)));
  EXPECT_THAT(at(40, -1), Is(black));
  EXPECT_THAT(at(5, 95), Is(white));
}

TEST_F(CanvasTest, ASmallRenderSizeIsStretchedOverTheWindow) {
  stage.set_render_size({50, 50});
  const auto at = show([&] { canvas.fill({50, 0, 100, 100}, {colour::red}); });
  EXPECT_THAT(at(90, 99), Is(red));
  // The stretch doubles each pixel. The centre of pixel 49 falls at 24.75, a quarter of the way
  // from the last grey centre to the first red one: 100 + 0.25 × 155 = 139.
  EXPECT_THAT(at(49, 50), Is(Rgba{139, 75, 75, 255}));
  EXPECT_THAT(at(90, 100), Is(black));
}

TEST_F(CanvasTest, StretchedRippledAndScanlinedDrawingsLandWhereAsked) {
  Surface square;
  canvas.paint(square, {0, 0, 20, 20}, [&] { canvas.fill({0, 0, 20, 20}, {colour::white}); });
  const auto at = show([&] {
    canvas.draw_stretched(block, {10, 10, 30, 60});
    // With an amount of 0 the ripple moves nothing, so the square lands exactly on its corner
    // point at half strength.
    canvas.draw_rippled(square, {60, 10}, {.centre = {10, 10}, .amount = 0}, 0.5);
    canvas.scanlines({0, 80, 100, 100}, 0.5);
  });
  EXPECT_THAT((std::array{at(10, 10), at(29, 59)}), testing::Each(Is(red)));
  EXPECT_THAT((std::array{at(9, 30), at(30, 30), at(20, 60)}), testing::Each(Is(grey)));
  EXPECT_THAT((std::array{at(60, 10), at(79, 29)}), testing::Each(Is(Rgba{178, 178, 178, 255})));
  EXPECT_THAT((std::array{at(59, 20), at(80, 20), at(70, 30)}), testing::Each(Is(grey)));
  // Scanlines darken every second row: 81 is halved and the rows next to it are left alone.
  EXPECT_THAT(at(50, 81), Is(Rgba{50, 50, 50, 255}));
  EXPECT_THAT((std::array{at(50, 80), at(50, 82)}), testing::Each(Is(grey)));
}

TEST_F(CanvasTest, SurfacesPaintedUnseenNestAndKeepTheirAlpha) {
  Surface outer;
  // The surface covers 200 to 240, so its own pixel 0 is the point 200. The inner one is destroyed
  // when this block ends, yet what was drawn from it has to remain.
  canvas.paint(outer, {200, 200, 240, 240}, [&] {
    Surface inner;
    canvas.paint(inner, {0, 0, 20, 20}, [&] { canvas.draw(block, {10, 10}, {.frame = 1}); });
    canvas.draw(inner, {200, 200});
    // Changes the colour but not the alpha, so the blue half becomes equally clear white and the
    // empty part stays empty.
    canvas.fill({210, 200, 240, 240}, {colour::white, 1, Blend::colour_only});
  });
  draw([&] { canvas.draw(outer, {}); });
  // A surface that is painted and drawn in a frame nobody renders must not start the renderer.
  EXPECT_FALSE(stage.renderer.started());

  const auto at = show([&] { canvas.draw(outer, {50, 50}); });
  EXPECT_THAT(at(55, 55), Is(Rgba{50, 50, 178, 255}));
  EXPECT_THAT(at(85, 85), Is(grey));
  const Pixels saved(canvas.png(outer));
  EXPECT_THAT(saved(5, 5), Is(Rgba{0, 0, 255, 128}));
  EXPECT_THAT(saved(15, 5), Is(Rgba{255, 255, 255, 128}));
  EXPECT_EQ(saved(30, 30).alpha, 0);
}

TEST_F(CanvasTest, RepaintingASurfaceLeavesWhatWasDrawnFromIt) {
  Surface surface;
  const auto at = show([&] {
    // The same surface is painted twice within one frame, and the first copy must stay red after
    // the second painting.
    for (const auto& [x, colour] : {std::pair{0.0, colour::red}, {50, colour::white}}) {
      canvas.paint(surface, {0, 0, 20, 20}, [&colour = colour, this] { canvas.fill({0, 0, 20, 20}, {colour}); });
      canvas.draw(surface, {x, 0});
    }
  });
  EXPECT_THAT(at(10, 10), Is(red));
  EXPECT_THAT(at(60, 10), Is(white));
}

TEST_F(CanvasTest, WhatStandsStillIsCopiedAndWhatChangesIsDrawnAgain) {
  Surface wall;
  Colour wall_colour = colour::red;
  const auto frame = [&](double ball_x) {
    // Read before the frame, so the difference returned below counts this frame's batches alone.
    const int batches = stage.renderer.batches;
    // The world stands still, and a ball moves on the screen over it.
    artist.on_draw_gui = [&, ball_x](Canvas&) {
      canvas.clipped({0, 70, 50, 100}, [&] { canvas.fill(Box::around({ball_x, 80}, 10, 10), {colour::white}); });
    };
    auto at = show([&] {
      canvas.paint(wall, {0, 0, 20, 20}, [&] { canvas.fill({0, 0, 20, 20}, {wall_colour}); });
      canvas.draw(wall, {0, 0});
      // Alternates two pictures so that the still scene takes enough work for copying it to pay
      // off.
      for (int i = 0; i < 8; ++i) canvas.draw(i % 2 == 0 ? block : stripes, {10.0 + 10 * i, 30});
    });
    return std::pair{std::move(at), stage.renderer.batches - batches};
  };

  const int drawn = frame(20).second;
  // These frames change only the ball, which gives the canvas time to see that the rest stands
  // still.
  for (int x = 21; x < 35; ++x) frame(x);
  const auto [at, copied] = frame(55);
  EXPECT_LT(copied, drawn);
  EXPECT_THAT(at(47, 80), Is(white));
  EXPECT_THAT(at(10, 30), Is(red));
  // The ball at 55 covers 45 to 65 but is clipped at 50. Column 30 lay under the ball of the frame
  // before, at 34, and must have been restored.
  EXPECT_THAT((std::array{at(52, 80), at(30, 80)}), testing::Each(Is(grey))) << "clipped, and not left behind";
  EXPECT_THAT(at(5, 5), Is(red));

  // Just the paint inside the surface changes; the calls that draw the scene are the same as
  // before.
  wall_colour = colour::white;
  EXPECT_THAT(frame(55).first(5, 5), Is(white)) << "a surface counts by what was painted on it";
}

TEST_F(CanvasTest, TextIsMeasuredAsItIsLaidOut) {
  // The first text is 10 + 5 + 5 + 9 = 29 wide, doubled to 58. A # at the end opens a further
  // line. The wrap width counts before scaling, and a word too long for it stays whole: five
  // letters make 100. Unknown characters and a broken byte take no room.
  for (const auto& [text, wrap, size] : {std::tuple{"i  °", 0.0, Point{58, 20}},
                                         {"i#iii#", 0, {60, 60}},
                                         {"i i ii iiiii", 30, {100, 60}},
                                         {"i?\xE2", 0, {20, 20}}})
    EXPECT_EQ(canvas.measure(text, {.font = font, .scale = 2, .wrap_width = wrap}), size) << text;

  const auto at = show([&] {
    canvas.text("ii#i", {50, 50}, {.font = font, .colour = colour::red, .align = Align::bottom_right});
  });
  // The block of text ends at 50, 50, so its two lines start at row 30. Letters are 8 wide in
  // steps of 10, which leaves column 39 empty, and the short second line begins at column 40.
  EXPECT_THAT((std::array{at(30, 30), at(47, 30), at(40, 49)}), testing::Each(Is(red)));
  EXPECT_THAT((std::array{at(39, 30), at(35, 45), at(40, 50)}), testing::Each(Is(grey)));
}

TEST_F(CanvasTest, ShownTextsAreThoseThatCanBeSeen) {
  Surface list;
  canvas.paint(list, {0, 0, 40, 40}, [&] {
    canvas.text("i", {10, 10}, {font});
    canvas.text("scrolled away", {10, 45}, {font});
  });
  draw([&] {
    // A text inside a surface is reported where it lands on the screen: 50 + 10 × 0.5 = 55.
    canvas.draw(list, {50, 50}, {.scale = 0.5});
    // Drawn first as the shadow of the same words, so only the later one is reported. A text with
    // alpha 0 is left out.
    canvas.text("ii", {21, 21}, {.font = font, .colour = colour::black});
    canvas.text("ii", {20, 20}, {font});
    canvas.text("faded", {20, 60}, {.font = font, .alpha = 0});
  });
  using testing::FieldsAre;
  EXPECT_THAT(canvas.shown_texts(),
              testing::ElementsAre(FieldsAre("i", Point{55, 55}), FieldsAre("ii", Point{20, 20})));
}

TEST_F(CanvasTest, PicturesAreHeldByFolderAndFlushingReallyFreesThem) {
  int late_loads = 0;
  canvas.on_late_load = [&](Folder, std::string_view) { ++late_loads; };
  stage.renderer.watched = true;
  canvas.keep_only(std::array{toys});
  // With the file gone, the doll can be drawn only from what keep_only has already loaded.
  std::filesystem::remove(data.path() + "/page.png");
  const auto toy = [&] { canvas.draw(doll, {50, 50}); };
  EXPECT_THAT(show(toy)(50, 50), Is(red));
  EXPECT_EQ(late_loads, 0);

  canvas.keep_only({});
  EXPECT_THAT(show([&] { canvas.text("i", {50, 50}, {font}); })(50, 50), Is(white));
  // Once the folder has been dropped the page must be read again, which fails. The letter above
  // still shows, so fonts do not depend on this list.
  EXPECT_THROW(show(toy), std::runtime_error);
  EXPECT_EQ(late_loads, 1);
}

TEST_F(CanvasTest, APageDamagedOnTheWayFailsEachDrawingThatWaitsForIt) {
  stage.renderer.watched = true;
  std::ofstream(data.path() + "/page.png", std::ios::trunc) << "not a picture";
  canvas.keep_only(std::array{toys});
  const auto toy = [&] { show([&] { canvas.draw(doll, {50, 50}); }); };
  // Draws twice to show that the error is kept: the second drawing has to fail with the name of
  // the page as well.
  for (int drawing = 0; drawing < 2; ++drawing)
    EXPECT_THAT(toy, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("page.png")));
}

// In a page with one thread, what a room shows is decoded a piece a frame, and a page whose file is still on its way
// is drawn as nothing, never waited for, until it has come.
TEST(CanvasOnOneThread, APageStillComingIsDrawnAsNothingAndTheLoadingWaitsForIt) {
  const TemporaryFolder data;
  DataOnItsWay network(data.path(), {"page.png"});
  Stage stage(write_art(data.path()), data.path(), {100, 120}, &network, Threads::one);
  stage.room_size = {100, 100};
  stage.background = {100, 100, 100};
  stage.renderer.watched = true;
  Puppet& artist = stage.make<Puppet>(stage);
  artist.on_draw = [&](Canvas& canvas) { canvas.draw(block, {50, 50}); };
  const auto middle = [&] {
    stage.run();
    stage.render();
    // Row 60 of the window is row 50 of the room, because of the bar of 10 above it.
    return Pixels(stage.renderer.png())(50, 60);
  };

  stage.canvas.keep_only(std::array{toys});
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_THAT(middle(), Is(grey));
    // Has to return without waiting, since on one thread a wait here would hold up the frames.
    EXPECT_FALSE(stage.canvas.finish_loading());
  }
  EXPECT_GT(network.asked, 0);
  network.still_coming.clear();
  // One more frame after the file has come is enough to finish the loading.
  stage.run();
  EXPECT_TRUE(stage.canvas.finish_loading());
  EXPECT_THAT(middle(), Is(red));
}

TEST_F(CanvasTest, ParticlesAndTheirGlowsAreOneBatch) {
  Particles cloud(stage, {.picture = block, .alpha = {0.5, 0.5, 0.5}});
  cloud.emit_within(stage.room_box(), 1000);
  show([&] {
    cloud.draw(canvas);
    canvas.draw(block, {}, {.blend = Blend::add});
  });
  // A thousand blended particles and a block drawn with add share one batch, so changing between
  // these blends must not split it.
  EXPECT_EQ(stage.renderer.batches, 2) << "the other is the letterbox";
}

}  // namespace
}  // namespace engine
