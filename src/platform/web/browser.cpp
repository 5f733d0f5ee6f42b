/*
 * Passes the game's requests to the page's script, mostly to Module.pemmaPage. Pointers handed
 * over are turned into strings or copied before each script function returns, so the C++ side may
 * free them straight after. keep() builds one batch in steps, while fetch_data() returns at once
 * and its answer comes later through pemma_data_came.
 */
#include "platform/web/browser.h"

#include <emscripten.h>

namespace platform::browser {
namespace {

// clang-format off
EM_JS(int, window_width, (), { return Math.round(window.innerWidth * (window.devicePixelRatio || 1)); });
// In device pixels, not CSS ones: a height of 601 at a ratio of 1.5 is 901.5, rounded to 902.
EM_JS(int, window_height, (), { return Math.round(window.innerHeight * (window.devicePixelRatio || 1)); });
EM_JS(int, is_online, (), { return navigator.onLine ? 1 : 0; });
// A tab opened with "noopener" is always answered with null, blocked or not: the opener is cut by hand instead.
EM_JS(int, open_in_tab, (const char* address), {
  const tab = window.open(UTF8ToString(address), "_blank");
  if (!tab) return 0;
  tab.opener = null;
  return 1;
});
EM_JS(int, offer_file, (const char* path, const char* text), {
  const file = UTF8ToString(path);
  return Module.pemmaPage.offerPicture(FS.readFile(file), file.split("/").pop(), UTF8ToString(text)) ? 1 : 0;
});
EM_JS(void, begin_batch, (), { Module.pemmaPage.batch = { written: [], removed: [] }; });
// slice() copies the bytes; a mere view would change with the game's memory once the call is over.
EM_JS(void, add_written, (const char* name, const char* bytes, int size), {
  Module.pemmaPage.batch.written.push([UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)]);
});
EM_JS(void, add_removed, (const char* name), { Module.pemmaPage.batch.removed.push(UTF8ToString(name)); });
EM_JS(void, commit_batch, (), { Module.pemmaPage.keep(Module.pemmaPage.batch); });
EM_JS(void, want_full_screen, (int on), { Module.pemmaPage.wantFullScreen(on !== 0); });
// The file is kept in the page's file system, outside the game's memory, until the game reads it.
EM_JS(void, fetch_file, (const char* folder_name, const char* file_name), {
  const file = UTF8ToString(file_name);
  const path = UTF8ToString(folder_name) + "/" + file;
  Module.pemmaPage.fetchData("data/" + file).then((bytes) => {
    if (!bytes) return false;
    FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
    FS.writeFile(path, bytes);
    return true;
  }).catch(() => false).then((came) => {
    Module.ccall("pemma_data_came", null, ["string", "number"], [file, came ? 1 : 0]);
  });
});
EM_JS(void, show_failure, (const char* what), { Module.pemmaPage.showFailure(UTF8ToString(what)); });
// clang-format on

}  // namespace

engine::PixelSize window_pixels() { return {window_width(), window_height()}; }

bool online() { return is_online() != 0; }

// A string_view need not end in a zero, which UTF8ToString looks for, so it is copied into a
// string first.
bool open_tab(std::string_view address) { return open_in_tab(std::string(address).c_str()) != 0; }

bool offer_picture(const std::string& path, std::string_view text) {
  return offer_file(path.c_str(), std::string(text).c_str()) != 0;
}

void set_full_screen(bool on) { want_full_screen(on ? 1 : 0); }

void keep(const SyncedStorage::Changes& changes) {
  // The batch sits in one place on the page, so it must be begun afresh before the adds and
  // committed after them.
  begin_batch();
  // The size goes along because a file's bytes may contain zeros.
  for (const auto& [name, bytes] : changes.written)
    add_written(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
  for (const std::string& name : changes.removed) add_removed(name.c_str());
  commit_batch();
}

// A file "a/b.png" lands at folder + "/a/b.png", its folders made on the way. Failure is reported
// like success, with the same file name but 0 instead of 1.
void fetch_data(const std::string& folder, const std::string& file) { fetch_file(folder.c_str(), file.c_str()); }

void report_failure(std::string_view what) { show_failure(std::string(what).c_str()); }

}  // namespace platform::browser
