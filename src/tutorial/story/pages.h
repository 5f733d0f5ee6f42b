#pragma once

#include <array>
#include <string_view>

#include "assets/tutorial/story.h"
#include "assets/tutorial/story/cat.h"
#include "assets/tutorial/story/cot.h"
#include "assets/tutorial/story/journey.h"
#include "assets/tutorial/story/mom.h"
#include "assets/tutorial/story/stork.h"
#include "core/basics.h"

namespace pemma {

/// How much of a page, or of its caption, fades in a frame.
inline constexpr double story_fade_rate = 0.05;

/// One page of the picture book.
struct StoryPage {
  Folder folder;
  Picture backdrop;
  Picture figures;    ///< all that moves, as one pose over the backdrop
  double scroll = 0;  ///< design units a frame by which the backdrop passes
  double least_frames;
  Sound voice;
  std::string_view caption;
  Point anchor;            ///< of the caption, in design units
  double narrow_anchor_x;  ///< the same in the 4:3 layout
  double right_trim;       ///< taken off the caption's box
};

inline constexpr std::array story_pages{
    StoryPage{.folder = folder_tutorial_story_stork,
              .backdrop = b_story1,
              .figures = s_story1_stork,
              .scroll = 5,
              .least_frames = 540,
              .voice = sd_mom_intro1,
              .caption = "One bright and sunny day,#a kind stork brought a baby#girl home to her family.",
              .anchor = {235, 831},
              .narrow_anchor_x = 475,
              .right_trim = 4},
    StoryPage{.folder = folder_tutorial_story_mom,
              .backdrop = b_story2,
              .figures = s_story2_mom,
              .least_frames = 540,
              .voice = sd_mom_intro2,
              .caption = "Her mom was so very happy!#She held her baby close.",
              .anchor = {553, 212},
              .narrow_anchor_x = 553,
              .right_trim = 19},
    StoryPage{.folder = folder_tutorial_story_cot,
              .backdrop = b_story3,
              .figures = s_story3_bar,
              .least_frames = 420,
              .voice = sd_mom_intro3,
              .caption = "She was the sweetest baby#     in the whole wide world!",
              .anchor = {678, 938},
              .narrow_anchor_x = 678,
              .right_trim = 5},
    StoryPage{.folder = folder_tutorial_story_cat,
              .backdrop = b_story4,
              .figures = s_story4_cat,
              .least_frames = 420,
              .voice = sd_mom_intro4,
              .caption = "Best of all, she loves to#play with her cat, Mimsa.",
              .anchor = {354, 393},
              .narrow_anchor_x = 354,
              .right_trim = 2},
    StoryPage{.folder = folder_tutorial_story_journey,
              .backdrop = b_story5,
              .figures = s_story5_body,
              .least_frames = 480,
              .voice = sd_mom_intro5,
              .caption = "Her name is \"Pemma\",#and she is a big girl now!#Come and join her#journey through Zindle!",
              .anchor = {211, 823},
              .narrow_anchor_x = 295,
              .right_trim = 18},
};

}  // namespace pemma
