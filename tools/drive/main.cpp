// On Windows, SDL's own start of the program comes first, and gives main its arguments in UTF-8.
#include <SDL_main.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drive/driver.h"

namespace {

void play(const pemma::DriverOptions& options, const std::filesystem::path& script) {
  std::ifstream file;
  if (script != "-") file.open(script);
  std::istream& lines = script == "-" ? std::cin : file;
  if (script != "-" && !file) throw std::runtime_error("cannot read " + script.string());

  pemma::Driver driver(options);
  // Once the game has ended, lines that are already there still run, but no more are waited for.
  const auto goes_on = [&] { return !driver.ended() || lines.rdbuf()->in_avail() > 0; };
  for (std::string line; goes_on() && std::getline(lines, line);)
    if (driver.run_line(line, script.parent_path())) std::cout << "ok\n" << std::flush;
  driver.quit();
}

}  // namespace

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  try {
    if (auto command_line = pemma::parse_command_line(argc, argv)) {
      command_line->options.out = &std::cout;
      play(command_line->options, command_line->script);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cout << "error: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
