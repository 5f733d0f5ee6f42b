/*
 * Turns the command line into the driver's options and the script's name. The options are written
 * straight into place by the parser, except the display's size, which is read as text and checked
 * afterwards.
 */
#include "drive/options.h"

#include <CLI/CLI.hpp>
#include <sstream>
#include <stdexcept>

namespace pemma {
namespace {

engine::PixelSize parse_size(const std::string& text) {
  engine::PixelSize size;
  char by = 0;
  std::istringstream words(text);
  // The whole text must be used up: 1920x1080 passes, while 1920x1080px stops before the end and
  // is refused, as is a size of 0.
  if (!(words >> size.width >> by >> size.height) || by != 'x' || !words.eof() || size.width < 1 || size.height < 1)
    throw std::runtime_error("'" + text + "' is not a display size like 1920x1080");
  return size;
}

}  // namespace

std::optional<CommandLine> parse_command_line(int argc, const char* const* argv) {
  DriverOptions options;
  std::string display = "1920x1080";
  std::string script;

  CLI::App app("Plays Pemma Zindle from a script, with no window and on a simulated clock.");
  // Options take these defaults when they are added, so this has to come before them.
  app.option_defaults()->always_capture_default();
  app.add_option("--home", options.home, "The folder of the save file; without it nothing is kept");
  app.add_option("--display", display, "The display's size in pixels");
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("--date", options.date,
                 "The local time at the start, with an offset from UTC such as +0100 at the end if need be");
  app.add_option("--dt", options.dt, "The length of a frame, in sixtieths of a second")->check(CLI::PositiveNumber);
  app.add_flag("--touch-laptop", options.touch_laptop, "Plays in the touch-laptop mode");
  app.add_option("script", script, "The script's file, or - for standard input")->required();
  // Only the call for help is handled here. Other parse errors are std::runtime_errors as well,
  // and go on to the caller.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    app.exit(help);
    return std::nullopt;
  }
  options.display = parse_size(display);
  return CommandLine{options, script};
}

}  // namespace pemma
