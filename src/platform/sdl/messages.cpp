/*
 * Builds the texts for a game that cannot start, save or go on as usual, and puts them before the
 * player. The explanation functions only return strings; tell() passes a text to engine::say and
 * then to an SDL message box, which blocks until it is closed. Lines are broken by box_text() for
 * the box alone, so engine::say gets the text as it was written. No state is kept between calls.
 */
#include "platform/sdl/messages.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/say.h"
#include "platform/ending.h"
#include "platform/folder_lock.h"

namespace platform {
namespace {

struct Advice {
  const char* what;
  const char* to_do;
};

// There is no default case, so a compiler that warns of unhandled enumerators points out a new
// StartProblem that has no advice yet.
Advice advice(StartProblem problem) {
  switch (problem) {
    case StartProblem::display:
      return {"There is no screen to show it on.",
              "Start it from the desktop, once you are logged in to it, rather than from a text console or a remote "
              "connection without a display."};
    case StartProblem::data:
      return {"Some of the game's own files are missing or damaged.",
              "Install the game again. Her saved progress is kept in another place and is not lost."};
    case StartProblem::save:
      return {"Her saved game is there, but it cannot be read.",
              "It has been left exactly as it is. If the disk is unplugged or full, mend that and start again. To "
              "start a new game instead, move the saved game named below to another folder; it can be put back."};
    case StartProblem::graphics:
      return {"This computer's graphics cannot draw the game.",
              "Install or update the graphics driver (the computer's system updates usually do this), then start "
              "the game again."};
    case StartProblem::other:
      break;
  }
  return {"Something went wrong.", "Start it again. Her saved progress is kept."};
}

/// Windows' boxes wrap their own lines at their own width, so a line broken here as well would leave its last word
/// alone on a line of its own there. The X11 box, the simplest, does not wrap at all.
#ifdef _WIN32
constexpr bool boxes_wrap_lines = true;
#else
constexpr bool boxes_wrap_lines = false;
#endif

// Windows takes both slashes in a path; elsewhere a backslash can be part of a folder's name and
// has to stay.
bool is_separator(char each) {
#ifdef _WIN32
  return each == '\\' || each == '/';
#else
  return each == '/';
#endif
}

/// A folder as a person writes it: without the separator at its end that SDL gives it.
std::string_view as_written(std::string_view folder) {
  while (folder.size() > 1 && is_separator(folder.back())) folder.remove_suffix(1);
  // The result points into the caller's text and must not outlive it. The loop stops at one
  // character, so "/" stays "/", while "/home/her//" becomes "/home/her".
  return folder;
}

// Fills each line with as many words as fit and keeps the text's own line breaks. A word is not
// split, so one longer than the width, such as a long path, gets a line of its own and overruns
// it. The width counts bytes: letters outside ASCII take several, and their lines break a little
// early.
std::string wrapped(std::string_view text, std::size_t width) {
  std::string lines;
  std::size_t column = 0;
  while (!text.empty()) {
    // Without a separator left the search gives npos, which the minimum turns into the length: the
    // last word is all that remains.
    const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
    const std::string_view word = text.substr(0, end);
    // The 1 is the space before the word. At width 64 a line of 58 still takes a word of 5, as 58
    // + 1 + 5 is 64, but a word of 6 goes to the next line.
    if (column > 0 && column + 1 + word.size() > width) {
      lines += '\n';
      column = 0;
    } else if (column > 0) {
      lines += ' ';
      ++column;
    }
    lines += word;
    column += word.size();
    // At the blank line between two paragraphs the second break finds an empty word at column 0,
    // so it adds a break and no space.
    if (end < text.size() && text[end] == '\n') {
      lines += '\n';
      column = 0;
    }
    // Drops the word and the one separator after it. The last word has none, and the minimum keeps
    // the count within the text, which is then empty and ends the loop.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

std::string explanation(StartProblem problem, std::string_view detail) {
  const Advice said = advice(problem);
  // A failure of the kind `other` can come once the game is running, when "cannot start" would be
  // untrue.
  const char* headline = problem == StartProblem::other ? "Pemma Zindle had to stop." : "Pemma Zindle cannot start.";
  return fmt::format("{} {}\n\n{}\n\nWhat the computer said: {}", headline, said.what, said.to_do, detail);
}

std::string no_saving_explanation(std::string_view folder) {
  // Without a folder the second wording would end in "written in" and name nothing. Both leave out
  // the full stop, which the format below adds.
  const std::string where = folder.empty() ? "No folder could be made for her saved game"
                                           : fmt::format("Nothing can be written in {}", as_written(folder));
  return fmt::format(
      "Pemma Zindle can be played, but what is done in it will not be saved. {}.\n\nTo keep her progress, make sure "
      "your home folder is not full or read-only, then start the game again.",
      where);
}

std::string no_longer_saving_explanation(std::string_view folder) {
  return fmt::format(
      "Pemma Zindle cannot save her progress now: nothing can be written in {}, as when the disk is full or the "
      "folder was made read-only. The game plays on and keeps trying: what she does is saved as soon as it can be, "
      "and lost if the game is closed before that.\n\nTo keep her progress, leave the game open, and free some space "
      "on the disk or make that folder and the files in it writable again.",
      as_written(folder));
}

std::string unlocked_explanation(std::string_view folder, bool refused) {
  const std::string what =
      refused ? fmt::format(
                    "The computer would not let the game lock the folder of her saved game, {}, which is how "
                    "it makes sure that it is open only once.",
                    as_written(folder))
              : fmt::format(
                    "The game could not lock the folder of her saved game, {}, which is how it makes sure "
                    "that it is open only once: the file {} in that folder could not be opened, and the "
                    "folder itself could not be locked either.",
                    as_written(folder), FolderLock::file_name);
  // This continues the sentence "To keep her progress, " below and is followed by a semicolon, so
  // it begins in lower case and has no full stop. The lock file is named only when it could not be
  // opened; a refused lock is not cured by removing it.
  const std::string to_do =
      refused ? "ask whoever looks after this computer to let programs lock their files in that folder"
              : fmt::format(
                    "ask whoever looks after this computer to take away the file {} in that folder, which "
                    "holds nothing of hers, and to make sure that you may open and change the folder and "
                    "everything in it",
                    FolderLock::file_name);
  return fmt::format(
      "Pemma Zindle can be played, but what is done in it will not be saved. {} Two games at once would each save "
      "over the other's progress, so her saved game is played as it is, and left untouched.\n\nTo keep her "
      "progress, {}; then start the game again.",
      what, to_do);
}

// The header calls this parameter held_at_start.
std::string overtaken_explanation(bool had_held) {
  const char* when = had_held ? "after the saved game's folder had been removed"
                              : "and took the saved game's folder before this one could: nothing could be "
                                "written there when this one started";
  return fmt::format(
      "Pemma Zindle was started a second time on her saved game while this one was open, {}. So that her progress "
      "is kept in one place, this game saves nothing more from now on: the other one keeps it.\n\nClose this "
      "game, and play in the other one.",
      when);
}

std::string box_text(std::string_view text) { return boxes_wrap_lines ? std::string(text) : wrapped(text, 64); }

std::string already_open_explanation() {
  return "Pemma Zindle is open already, so it was not started a second time: two games at once would each save over "
         "the other's progress.\n\nTo play, go back to the game that is open. It may be behind another window, or "
         "made small in the taskbar or the list of open windows.";
}

std::string kept_save_explanation(const KeptSave& kept) {
  const std::string what =
      kept.begun_afresh
          ? "Her saved game was damaged and could not be read, so Pemma Zindle has begun a new game."
          : "Her saved game was damaged, and Pemma Zindle could read only part of it: some of her progress may be "
            "missing.";
  // The placeholders are filled in order, so kept_name is passed twice: once to say where the file
  // is, and once as the file to rename to save_name.
  return fmt::format(
      "{}\n\nThe saved game, as it was, is kept untouched in a file named {}, in {}. That folder may be hidden: to "
      "open it, type its place in the address bar of the file manager (Ctrl+L there).\n\nTo put it back, close the "
      "game first. Then, in that same place, rename {} to {}, in the place of the file that now has that name. If a "
      "text editor changed it, save it there once more as plain text (UTF-8) before that, or it will be found "
      "damaged again.",
      what, kept.kept_name, kept.place, kept.kept_name, kept.save_name);
}

void tell(Severity severity, std::string_view text) {
  // Both `warns` and `notes` get the title about saving, so a message on another matter needs the
  // overload that takes a title.
  tell(severity, severity == Severity::stops ? "Pemma Zindle has stopped" : "Pemma Zindle will not be saved", text);
}

void tell(Severity severity, std::string_view title, std::string_view text) {
  // Comes before the box, which holds up this thread until it is closed, so the message is out
  // while the box still waits.
  engine::say(text);
  constexpr auto icon = [](Severity of) {
    if (of == Severity::stops) return SDL_MESSAGEBOX_ERROR;
    return of == Severity::warns ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  };
  // Without a display the box cannot be shown, and standard error has been told already.
  while_a_box_is_up(
      [&] { SDL_ShowSimpleMessageBox(icon(severity), std::string(title).c_str(), box_text(text).c_str(), nullptr); });
}

}  // namespace platform
