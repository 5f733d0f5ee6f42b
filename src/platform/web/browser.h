#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform.h"
#include "platform/synced_storage.h"

/// What the game asks of the page it runs in. The page's side is in the site's own scripts.
namespace platform::browser {

/// The window's inside, in the display's own pixels.
engine::PixelSize window_pixels();
bool online();
/// Opens a page in a new tab; false when the browser refused.
bool open_tab(std::string_view address);
/// Offers a picture through the browser's share sheet, or as a download where it has none.
bool offer_picture(const std::string& path, std::string_view text);
/// The whole screen, rather than the browser's window; it waits for the player's next tap, as browsers ask.
void set_full_screen(bool on);

/// Keeps a frame's changes in IndexedDB, in one transaction, and tells the page when they could not be kept.
void keep(const SyncedStorage::Changes& changes);

/// Starts the browser's fetch of a file of the game's data that comes after the start, from the site's data folder
/// into `folder`. The page answers later, between frames, by calling `pemma_data_came` with the file and whether
/// it came.
void fetch_data(const std::string& folder, const std::string& file);

/// What keeps the game from starting, shown to the child's parent by the page.
void report_failure(std::string_view what);

}  // namespace platform::browser
