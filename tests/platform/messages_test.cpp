/*
 * Checks the wording and the line breaks of the message boxes. Each text goes through box_text and
 * is cut into paragraphs and then lines: on Windows a paragraph must be one line, elsewhere each
 * line must be filled up to 64 bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/messages.h"

namespace platform {
namespace {

#ifdef _WIN32
constexpr bool box_wraps_lines = true;
const std::string save_folder = R"(C:\Users\Zoë\AppData\Roaming\pemma-zindle)";
#else
constexpr bool box_wraps_lines = false;
const std::string save_folder = "/home/zoë/.local/share/pemma-zindle";
#endif

std::vector<std::string> paragraphs_of(const std::string& text) {
  std::vector<std::string> paragraphs;
  // For "a\n\nb" the start goes 0, 3, 6 and stops past size 4. Because start may equal the size,
  // an empty text, or one that ends in a blank line, yields a last empty paragraph.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find("\n\n", start), text.size());
    paragraphs.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return paragraphs;
}

std::vector<std::string> lines_of(const std::string& paragraph) {
  std::vector<std::string> lines;
  std::istringstream text(paragraph);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

TEST(Messages, TheSaveFolderIsNamedAsAPersonWritesIt) {
  // Takes the character before the last folder name, so it is a backslash on Windows and a slash
  // elsewhere.
  const std::string separator = save_folder.substr(save_folder.rfind("pemma-zindle") - 1, 1);
  EXPECT_THAT(no_saving_explanation(save_folder + separator),
              testing::HasSubstr("Nothing can be written in " + save_folder + ".\n"));
}

TEST(Messages, NoLineOfABoxEndsBeforeItIsFull) {
  // Adds a word of more than 64 characters, which no line break can make fit.
  const std::string long_folder = save_folder + "/" + std::string(70, 'x');
  for (const std::string& text :
       {no_saving_explanation({}), no_saving_explanation(save_folder), no_saving_explanation(long_folder),
        no_longer_saving_explanation(long_folder), unlocked_explanation(save_folder, true),
        unlocked_explanation(save_folder, false), overtaken_explanation(true), overtaken_explanation(false),
        explanation(StartProblem::save, "cannot read " + save_folder + "/pmzl.ini: Permission denied"),
        explanation(StartProblem::display, "No available video device")}) {
    SCOPED_TRACE(text);
    for (const std::string& paragraph : paragraphs_of(box_text(text))) {
      const std::vector<std::string> lines = lines_of(paragraph);
      // A box that wraps its own lines gets each paragraph whole: a break of ours as well would leave a word alone.
      if (box_wraps_lines) {
        EXPECT_EQ(lines.size(), 1);
        continue;
      }
      for (std::size_t line = 0; line < lines.size(); ++line) {
        EXPECT_TRUE(lines[line].size() <= 64 || lines[line].find(' ') == std::string::npos) << lines[line];
        if (line + 1 == lines.size()) continue;
        const std::string next_word = lines[line + 1].substr(0, lines[line + 1].find(' '));
        // A line of 58 before a word of 5 fails, as 58 + 1 + 5 = 64 would have fitted; before a
        // word of 6 it passes.
        EXPECT_GT(lines[line].size() + 1 + next_word.size(), 64) << "the line '" << lines[line] << "' is cut short";
      }
    }
  }
}

}  // namespace
}  // namespace platform
