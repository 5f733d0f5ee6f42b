#include "data/check.h"
#include "workshop.h"

namespace bake {
namespace {

using Build = Workshop;
using testing::HasSubstr;

std::string square(const std::string& name, const std::string& colour = "#000") {
  return "<g id=\"" + name + "\"><rect width='9' height='9' fill='" + colour + "'/></g>";
}

TEST_F(Build, FollowsChangesAndTouchesNothingElse) {
  sheet("shop/a.svg", square("s_apple"));
  sheet("rooms/hall/b.svg", R"(<g id="s_bowl"><use href="#s_apple"/></g>)", R"(data-uses="shop/a.svg")");
  sheet("attic/c.svg", square("s_trunk"));
  write_file(data / "settings.ini", "not the baker's");
  bake();
  const fs::path header = headers / "assets/rooms/hall.h";
  EXPECT_THAT(read_file(header), HasSubstr(fmt::format("Picture s_bowl{{0x{:08x}}}", engine::asset_id("s_bowl"))));
  EXPECT_THAT(read_file(header), HasSubstr("Folder folder_rooms_hall{"));
  const auto long_ago = fs::last_write_time(header) - std::chrono::hours(1);
  fs::last_write_time(header, long_ago);

  sheet("shop/a.svg", square("s_apple", "#0f0"));
  fs::remove_all(assets / "attic");
  bake();
  EXPECT_EQ(centre(picture("s_bowl").images[0]), 0xff00ff00);
  EXPECT_EQ(fs::last_write_time(header), long_ago);
  EXPECT_FALSE(fs::exists(headers / "assets/attic.h"));
  EXPECT_EQ(files_below(data / "pages").size(), 2);
  EXPECT_TRUE(fs::exists(data / "settings.ini"));

  for (const fs::path& entry : files_below(scratch / "cache")) fs::resize_file(entry, fs::file_size(entry) - 1);
  bake();
  EXPECT_EQ(centre(picture("s_bowl").images[0]), 0xff00ff00) << "torn cache entries are made again";
}

TEST_F(Build, StopsAtABadAssetWithItsFileAndReason) {
  sheet("doll/doll.svg", R"(<g id="doll" data-rig=""><g id="eyes" data-swap=""><g data-name="open"/></g></g>)");
  const struct {
    std::string file, text, fault;
  } cases[] = {
      {"a.svg", "\n<g>", "assets/room/a.svg:2: "},
      {"a.svg", square("s_twin") + square("s_twin"), "the name s_twin is taken by assets/room/a.svg:1"},
      {"a.svg", square("s_dzrata") + square("s_gmzcyr"), "has the same id as"},
      {"a.svg", square("s_a-b"), "\"s_a-b\" is not a prefix and a name"},
      {"a.svg", square("s_a", "url(#gone)"), "s_a: assets/room/a.svg refers to #gone"},
      {"a.svg", R"(<g id="s_a"><g data-turn="4:0 2:9"/></g>)", "out of order"},
      {"a.poses", "rig doll\npose s_a\n tail turn 3", "a.poses:3: the rig doll has no joint or swap tail"},
      {"a.poses", "rig doll\npose s_a\n eyes show wink", "eyes has no alternative wink"},
      {"sounds.toml", "[sd_a]\nsox = 'synth 1'\ngian = 3", "sounds.toml:1: sd_a: there is no setting \"gian\""},
      {"sounds.toml", "[sd_a]\nsox = 'synth 1 vol 0'", "sd_a: it is silent"},
      {"sounds.toml", "[sd_a]\nsox = 'synth 1 ; reboot'", "sd_a: sox failed"},
  };
  for (const auto& [file, text, fault] : cases) {
    fs::remove_all(assets / "room");
    file.ends_with(".svg") ? sheet("room/" + file, text) : write("room/" + file, text);
    EXPECT_THAT(fault_of_baking(), HasSubstr(fault));
    EXPECT_FALSE(fs::exists(data));
  }
}

TEST_F(Build, ADamagedManifestIsRefused) {
  sheet("room/a.svg", square("s_a"));
  bake();
  const std::string bytes = engine::encode_manifest(manifest);
  for (size_t length = 0; length < bytes.size(); ++length)
    EXPECT_THROW(engine::decode_manifest(bytes.substr(0, length)), std::runtime_error) << length;
  EXPECT_THROW(engine::decode_manifest(bytes + 'x'), std::runtime_error);
}

TEST_F(Build, TheCheckFindsWhatWouldDisappoint) {
  sheet("room/a.svg", square("s_fine") + R"svg(
    <g id="s_area" data-invisible="" data-box="0 0 9 9"/>
    <g id="s_blank" data-box="0 0 9 9"/>
    <filter id="flood" filterUnits="userSpaceOnUse" x="0" y="0" width="4000" height="9"><feFlood/></filter>
    <g id="s_endless"><rect width="9" height="9" filter="url(#flood)"/></g>
    <g id="doll" data-rig=""><rect width="9" height="9"/></g>)svg");
  write("room/a.poses", "rig doll\npose s_short frames 3 needs 4\npose s_long frames 4 needs 4");
  write("room/sounds.toml", "[sd_faint]\nsox = 'synth 0.2'\ngain = -40\n[sd_fine]\nsox = 'synth 0.2'");
  EXPECT_THAT(check(assets, cache),
              testing::UnorderedElementsAre(HasSubstr("s_blank: it is empty"), HasSubstr("s_endless: it is clipped"),
                                            HasSubstr("s_short: it has 3 frames and needs 4"),
                                            HasSubstr("sd_faint: it is too quiet")));
}

}  // namespace
}  // namespace bake
