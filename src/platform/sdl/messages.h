#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// What the person at the computer is told when the game cannot go on as it should. Started from a menu, the game
// has no terminal, so each message goes to a box on the screen as well as to standard error.

namespace platform {

/// The reasons the game can stop before it is played, each with its own advice; `other` is any later one.
enum class StartProblem { display, data, save, graphics, other };

/// A failure at one step of the start, with what went wrong in the system's own words.
class StartFailure : public std::runtime_error {
 public:
  StartFailure(StartProblem problem, const std::string& detail) : std::runtime_error(detail), problem(problem) {}
  StartProblem problem;
};

/// Runs one step of the start, telling its failure for what it is.
template <typename Step>
auto starting(StartProblem problem, Step&& step) -> decltype(step()) {
  try {
    return step();
  } catch (const StartFailure&) {
    throw;
  } catch (const std::exception& error) {
    throw StartFailure(problem, error.what());
  }
}

/// What a parent reads: what happened, and what to do about it.
std::string explanation(StartProblem problem, std::string_view detail);
/// The game plays on without saving; `folder` is where it would have saved, or empty when it had none.
std::string no_saving_explanation(std::string_view folder);
/// Storing her progress worked, and fails now; the game plays on and tries again.
std::string no_longer_saving_explanation(std::string_view folder);
/// The folder cannot be locked, so the game plays on without saving rather than perhaps over another game's save:
/// the system `refused` the lock, or the game could not open what it locks.
std::string unlocked_explanation(std::string_view folder, bool refused);
/// A second copy of the game does not start while one is open on the same save.
std::string already_open_explanation();
/// Another game holds the save now, which this one had held until its folder was removed, or which it could not lock
/// as it started (`held_at_start` false): this one saves no more.
std::string overtaken_explanation(bool held_at_start);

/// The text as this system's message box is handed it: broken into lines where the box does not wrap them itself.
std::string box_text(std::string_view text);

/// A saved game that could not be read whole was kept aside as it was, and the game went on with what it could read.
struct KeptSave {
  std::string kept_name;  ///< the name of the file it was kept as
  std::string place;      ///< where that file and the new save are, in words or as a folder's path
  std::string save_name;  ///< the name of the save, which the kept file takes again to be put back
  bool begun_afresh;      ///< nothing of her progress could be read, so a new game has begun
};
/// In words that fit every system the game runs on.
std::string kept_save_explanation(const KeptSave& kept);

enum class Severity { stops, warns, notes };

/// On standard error, and in a box on the screen while one can be shown. Returns when the box is closed.
void tell(Severity severity, std::string_view text);
/// The same, under a title of its own.
void tell(Severity severity, std::string_view title, std::string_view text);

}  // namespace platform
