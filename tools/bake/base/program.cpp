/*
 * Starts a child process directly, waits for it to end and returns its standard output followed by
 * its standard error. A failed start and a failed exit both become an Error, so a caller that gets
 * a string knows the program succeeded.
 */
#include "base/program.h"

#include <glib.h>

#include "base/error.h"
#include "base/text.h"

namespace bake {
namespace {

// Copies a buffer that GLib allocated and frees it; null becomes an empty string.
std::string take(gchar* text) {
  std::string copy = text ? text : "";
  g_free(text);
  return copy;
}

}  // namespace

std::string run_program(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // These flags let GLib start the program without forking this large process.
  const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN | G_SPAWN_CLOEXEC_PIPES);
  gchar* out = nullptr;
  gchar* complaints = nullptr;
  gint status = 0;
  if (!g_spawn_sync(nullptr, argv.data(), nullptr, flags, nullptr, nullptr, &out, &complaints, &status, nullptr))
    throw Error("cannot start {}; is it installed?", arguments.front());
  std::string printed = take(out) + take(complaints);
  // Splitting and joining folds the output into one line, which is then cut to 300 characters.
  if (!g_spawn_check_wait_status(status, nullptr))
    throw Error("{} failed: {}", arguments.front(), join(split(printed)).substr(0, 300));
  return printed;
}

}  // namespace bake
