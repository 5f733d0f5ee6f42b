#include "pictures/bitmap.h"
#include "pictures/keys.h"
#include "workshop.h"

namespace bake {
namespace {

using Pictures = Workshop;
using testing::ElementsAre;

TEST(Keys, AreEasedAndThenHeldOrLooped) {
  const struct {
    const char* keys;
    bool linear;
    int loop;
    double frame, value;
  } cases[] = {
      {"0:0 4:32", false, 0, 1, 5}, {"0:0 4:32", true, 0, 1, 8}, {"0:0 4:32", true, 0, 6, 32},
      {"0:0 4:32", true, 8, 7, 8},  {"2:0 6:32", true, 8, 1, 8}, {"0:0 8:360", true, 8, 7, 315},
      {"-7", false, 8, 3, -7},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Track(c.keys, c.linear).at(c.frame, c.loop, {}).x, c.value) << c.keys;
}

// Two rows of two: the file has its bottom row first, each row padded to four bytes, and what is clear shows white.
TEST_F(Pictures, AreWrittenAsBitmapFilesOnWhite) {
  Bitmap picture(2, 2);
  picture.pixels = {0xffff0000, 0x00000000, 0x80000080, 0xff00ff00};  // opaque red, clear; half blue, opaque green
  picture.save_bmp(scratch / "a.bmp");

  const std::string file = read_file(scratch / "a.bmp");
  ASSERT_EQ(file.size(), 54u + 2 * 8);
  EXPECT_EQ(file.substr(0, 2), "BM");
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(file[at]); };
  EXPECT_EQ(byte(18), 2) << "width";
  EXPECT_EQ(byte(22), 2) << "height, bottom row first";
  EXPECT_EQ(byte(28), 24) << "bits a pixel";
  const std::vector<int> bottom{byte(54), byte(55), byte(56), byte(57), byte(58), byte(59)};
  const std::vector<int> top{byte(62), byte(63), byte(64), byte(65), byte(66), byte(67)};
  EXPECT_THAT(bottom, ElementsAre(255, 127, 127, 0, 255, 0)) << "blue, green, red: half blue on white, then green";
  EXPECT_THAT(top, ElementsAre(0, 0, 255, 255, 255, 255)) << "red, then white";
}

TEST_F(Pictures, AreMeasuredOverAllFramesInLogicalUnits) {
  sheet("room/a.svg", R"(
    <g id="s_slider" data-frames="4" data-hit="0 0 5 5">
      <rect x="-10" y="-20" width="20" height="20" data-frame="0-2" data-move="1:0,0 2:30,0"/>
    </g>
    <g id="s_line" data-drawn-at="0.5*sf" data-density="2"><path d="M500 0h20" stroke="#000" stroke-width="2"/></g>)");
  bake();

  const engine::PictureData& slider = picture("s_slider");
  EXPECT_THAT(slider.box, IsBox(-6, -12, 24, 0));
  EXPECT_THAT(slider.hit, IsBox(0, 0, 3, 3));
  ASSERT_EQ(slider.frames(), 4);
  EXPECT_THAT(slider.images[2].area, IsBox(11.4, -12.6, 24.6, 0.6)) << "its ink and one clear pixel around";
  EXPECT_EQ(slider.images[0].x, slider.images[2].x) << "equal pixels are stored once";
  EXPECT_EQ(slider.images[0].y, slider.images[2].y);
  EXPECT_EQ(slider.images[3].page, -1);
  EXPECT_THAT(picture("s_line").box, IsBox(998, -2, 1042, 2));
}

TEST_F(Pictures, KeepTheirOwnIdsAndClassesWhenUsedElsewhere) {
  const auto paint = [](const std::string& colour) {
    return "<style>.own { fill: url(#paint) }</style><linearGradient id='paint'><stop stop-color='" + colour +
           "'/></linearGradient>";
  };
  sheet("shop/a.svg", paint("#00f") + R"(<g id="s_lamp" data-frames="2">
    <rect class="red" width="9" height="9" data-frame="0"/><rect class="own" width="9" height="9" data-frame="1"/></g>)");
  sheet("room/b.svg", paint("#0f0") + R"(
    <g id="s_first" data-frames="2"><use href="#s_lamp"/></g>
    <g id="s_second"><use href="#s_lamp" data-show="1"/></g>
    <g id="s_own"><rect class="own" width="9" height="9"/></g>
    <g id="s_white" data-look="silhouette"><use href="#s_lamp"/></g>)",
        R"(data-uses="shop/a.svg")");
  bake();

  EXPECT_EQ(centre(picture("s_first").images[1]), 0xffff0000);
  EXPECT_EQ(centre(picture("s_second").images[0]), 0xff0000ff);
  EXPECT_EQ(centre(picture("s_own").images[0]), 0xff00ff00);
  EXPECT_EQ(centre(picture("s_white").images[0]), 0xffffffff);
}

TEST_F(Pictures, HaveEdgesThatSurviveFiltering) {
  sheet("room/a.svg", R"(
    <g id="s_glass"><rect class="red" width="9" height="9" opacity=".2"/></g>
    <g id="s_tile" data-box="0 0 9 9"><rect class="red" width="9" height="9"/></g>)");
  bake();

  const engine::Image& glass = picture("s_glass").images[0];
  EXPECT_EQ(centre(glass), 0x33ff0000) << "straight alpha";
  EXPECT_EQ(pixel(glass, 0, 4), 0x01ff0000) << "all but clear, and of the colour beside it";
  const engine::Image& tile = picture("s_tile").images[0];
  EXPECT_TRUE(tile.opaque);
  EXPECT_EQ(pixel(tile, -1, -1), 0xffff0000);
}

TEST_F(Pictures, BackdropsAreClippedAndHalved) {
  sheet("room/a.svg", R"(<g id="b_wall" data-halves="">
    <rect x="-50" width="3000" height="1080" fill="#00f"/><rect class="red" width="960" height="1080"/></g>)");
  bake();

  EXPECT_THAT(picture("b_wall").images[0].area, IsBox(0, 0, 1152, 648));
  const engine::Image& right = picture("b_wall_r").images[0];
  EXPECT_THAT(right.area, IsBox(0, 0, 576, 648));
  EXPECT_EQ(pixel(right, 0, 0), 0xff0000ff);
  EXPECT_EQ(pixel(picture("b_wall_l").images[0], 959, 0), 0xffff0000);
}

TEST_F(Pictures, PosesMoveSwapAndLayerTheirRigsParts) {
  sheet("doll/doll.svg", R"svg(<g id="doll" data-rig="" data-drawn-at="sf">
    <g id="arm" transform="translate(100 0) scale(-1 1)" data-pivot="0 0"><rect width="40" height="10"/></g>
    <rect width="10" height="10"/><rect y="10" width="10" height="10"/>
    <g id="eyes" data-swap=""><rect data-name="open" width="2" height="2"/><rect data-name="shut" width="3" height="1"/></g>
  </g>)svg");
  write("doll/doll.poses", "rig doll\npose s_wave frames 3\n arm turn -90\n eyes show 0:open 1:shut 2:none\n");
  write("room/more.poses", "rig doll\npose s_reach once like s_wave\n arm layer 1\n");
  bake();

  const engine::PictureData& wave = picture("s_wave");
  EXPECT_THAT(wave.box, IsBox(0, -40, 100, 20));
  EXPECT_THAT(wave.pose[0].parts, ElementsAre(0, 1, 2));
  EXPECT_THAT(wave.pose[1].parts, ElementsAre(0, 1, 3));
  EXPECT_THAT(wave.pose[2].parts, ElementsAre(0, 1));

  const engine::PictureData& reach = picture("s_reach");
  const engine::RigData& rig = manifest.rigs.at(static_cast<size_t>(reach.rig));
  const auto arm = static_cast<size_t>(rig.parts[0].joint);
  EXPECT_FALSE(reach.loops);
  EXPECT_THAT(reach.pose[1].parts, ElementsAre(1, 3, 0));
  EXPECT_EQ(rig.joints[arm].pivot.x, 100);
  EXPECT_EQ(reach.pose[1].joints[arm].turn, 90) << "a mirrored joint turns the other way";
  EXPECT_EQ(manifest.pages.at(static_cast<size_t>(rig.parts[0].image.page)).folder, reach.folder);
}

}  // namespace
}  // namespace bake
