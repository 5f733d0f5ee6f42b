/*
 * Reads pose files line by line into Pose objects, and works out where the parts of a rig stand at
 * a given frame. A rig line sets the rig for the poses below it, a pose line opens a pose, and
 * track lines add to the latest pose, so the order of lines matters. Pose::at then walks the
 * joints from parent to child, combining the tracks of each with what it inherits, and sorts the
 * visible parts by layer.
 */
#include "pictures/poses.h"

#include <algorithm>
#include <sstream>

#include "base/error.h"
#include "base/text.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

// Reads one file. When a pose is modelled on one in another file, a second reader is made for that
// file, linked back through asker_ so that a circle of files can be noticed.
class PoseReader {
 public:
  PoseReader(Library& library, const fs::path& file, const PoseReader* asker = nullptr)
      : library_(library), file_(fs::weakly_canonical(file)), asker_(asker) {}

  std::vector<Pose> read() {
    const std::string name = library_.name_of(file_);
    std::istringstream lines(read_file(file_));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      // Set before the line is read, since a pose stores it as its own place; blank lines count
      // too.
      where_ = fmt::format("{}:{}", name, ++number);
      within(where_, [&] { read_line(line); });
    }
    // Hands over the poses and leaves the reader without them, so read is good for one call.
    return std::move(poses_);
  }

 private:
  void read_line(const std::string& line) {
    const size_t hash = line.find('#');
    const Words words = split(line.substr(0, hash));
    const std::string comment = hash == line.npos ? "" : join(split(line.substr(hash + 1)));
    if (words.empty()) {
      // Comment lines in a row are joined into one title, "# a" and "# b" giving both. A line
      // without words or comment resets it, so a remark set apart by a blank line does not become
      // a title.
      comment_above_ = comment.empty() || comment_above_.empty() ? comment : comment_above_ + " " + comment;
      return;
    }
    if (words[0] == "rig" && words.size() == 2)
      rig_ = std::make_shared<Rig>(library_.rig(words[1]));
    else if (words[0] == "pose" && words.size() >= 2)
      read_pose(words, comment.empty() ? comment_above_ : comment);
    else
      read_track(words);
    comment_above_.clear();
  }

  void read_pose(const Words& words, const std::string& title) {
    if (!rig_) throw Error("a pose needs a rig line above it");
    // Starts from the rig's traits, so whatever the options leave out, such as box or density, is
    // the rig's.
    Pose pose{where_, rig_->traits, false, rig_, {}, {file_}};
    Traits& traits = pose.traits;
    traits.name = words[1];
    traits.title = title;
    // Zero stands for "not given" until all options are read; that way frames and like may come in
    // either order.
    traits.frames = 0;
    int frames_of_model = 1;

    auto next = words.begin() + 2;
    const auto take = [&](int count) {
      // Here next[-1] is the option just taken: "box 0 0 10" has three words left where four are
      // needed, and the message names box.
      if (words.end() - next < count) throw Error("\"{}\" needs {} more", next[-1], count);
      next += count;
      return join({next - count, next});
    };
    while (next != words.end()) {
      const std::string option = take(1);
      if (option == "frames") {
        traits.frames = to_count(take(1));
      } else if (option == "needs") {
        traits.needs = to_count(take(1));
      } else if (option == "drawn-at") {
        traits.drawn_at = parse_drawn_at(take(1));
      } else if (option == "box") {
        traits.box = Box::parse(take(4));
      } else if (option == "hit") {
        traits.hit = Box::parse(take(4));
      } else if (option == "once") {
        pose.once = true;
      } else if (option == "like") {
        const Pose model = find_model(take(1));
        // Takes the model's tracks and frame count, but not its box, hit or once. Track lines
        // below the pose can then replace single tracks of this copy.
        pose.tracks = model.tracks;
        std::ranges::copy(model.files, std::back_inserter(pose.files));
        frames_of_model = model.traits.frames;
      } else {
        throw Error("a pose has no option \"{}\"", option);
      }
    }
    if (traits.frames == 0) traits.frames = frames_of_model;
    poses_.push_back(std::move(pose));
  }

  // Poses above in the same file win over those in other files. The text search for "pose walk"
  // also turns up "pose walking", so names are compared again after parsing.
  Pose find_model(const std::string& name) const {
    const auto named = [&](const Pose& pose) { return pose.traits.name == name; };
    if (const auto above = std::ranges::find_if(poses_, named); above != poses_.end()) return *above;
    for (const fs::path& file : library_.files_mentioning(".poses", "pose " + name)) {
      // Passing over the files that are being read further up the chain keeps two files that refer
      // to each other from reading one another without end.
      if (is_reading(file)) continue;
      const std::vector<Pose> others = PoseReader(library_, file, this).read();
      if (const auto other = std::ranges::find_if(others, named); other != others.end()) return *other;
    }
    throw Error("there is no pose {} above this line or in another file", name);
  }

  bool is_reading(const fs::path& file) const { return file == file_ || (asker_ && asker_->is_reading(file)); }

  // Takes the words by value because a closing "linear" is cut off before the rest is joined into
  // keys.
  void read_track(Words words) {
    if (poses_.empty() || words.size() < 3) throw Error("expected a rig, a pose or, below a pose, joint track keys");
    const bool linear = words.back() == "linear";
    if (linear) words.pop_back();
    const std::string& id = words[0];
    const std::string& kind = words[1];
    const std::string keys = join({words.begin() + 2, words.end()});
    const Rig& rig = *poses_.back().rig;
    if (std::ranges::find(rig.joints, id, &Rig::Joint::id) == rig.joints.end())
      throw Error("the rig {} has no joint or swap {}", rig.traits.name, id);

    // Finds the tracks copied from a model or makes an empty set. A repeated track replaces the
    // earlier one as a whole; their keys are not merged.
    Pose::JointTracks& tracks = poses_.back().tracks[id];
    if (Track* track = tracks.motion.track(kind)) {
      *track = Track(keys, linear);
    } else if (kind == "layer") {
      tracks.layer = Steps(keys);
      // The numbers are dropped: converting them here makes a bad word fail while its line is
      // known, not when a frame is drawn.
      for (const Steps::Key& key : tracks.layer.keys()) to_number(key.word);
    } else if (kind == "show") {
      tracks.show = Steps(keys);
      for (const Steps::Key& key : tracks.show.keys()) require_alternative(rig, id, key.word);
    } else {
      throw Error("there is no track \"{}\"", kind);
    }
  }

  // An alternative counts if its parent joint bears the id, which several swaps may share. The
  // word "none" hides the swap and needs no alternative.
  static void require_alternative(const Rig& rig, const std::string& id, const std::string& name) {
    const auto has_it = [&](const Rig::Joint& joint) {
      return joint.alternative == name && rig.joints[joint.parent].id == id;
    };
    if (name != "none" && std::ranges::none_of(rig.joints, has_it)) throw Error("{} has no alternative {}", id, name);
  }

  Library& library_;
  fs::path file_;
  const PoseReader* asker_;
  std::string where_;
  std::string comment_above_;
  std::shared_ptr<const Rig> rig_;
  std::vector<Pose> poses_;
};

// What a joint passes down to its children, who start from a copy of it.
struct JointState {
  Affine transform;
  double opacity = 1;
  double layer = 0;
  bool visible = true;
  std::string_view showing;
};

}  // namespace

Stance Pose::stance(const Rig::Joint& joint, double frame) const {
  const auto found = tracks.find(joint.id);
  if (found == tracks.end()) return {};
  Stance stance = found->second.motion.at(frame, loop());
  const Affine& space = joint.space;
  // The move is given in the joint's own coordinates and must become a shift in the figure's, so
  // the offset of space is taken out again. With a scale of 2 and an offset of 10,5, a move of 3,0
  // maps to 16,5 and ends as 6,0.
  stance.move = (Affine::move(-space.e, -space.f) * space)(stance.move);
  // In a mirrored space the same turn runs the other way round.
  if (space.determinant() < 0) stance.turn = -stance.turn;
  return stance;
}

std::vector<Pose::PlacedPart> Pose::at(double frame) const {
  std::vector<JointState> states;
  for (const Rig::Joint& joint : rig->joints) {
    // Parents come before their children, so the parent's state is ready. The first joint is the
    // whole figure and starts afresh.
    JointState state = states.empty() ? JointState{} : states[joint.parent];
    // At this point showing is still the parent's choice, so this test must come before the next
    // line puts the joint's own first alternative there.
    if (!joint.alternative.empty() && joint.alternative != state.showing) state.visible = false;
    if (!joint.alternatives.empty()) state.showing = joint.alternatives.front();

    if (const auto found = tracks.find(joint.id); found != tracks.end()) {
      const auto& [motion, show, layer] = found->second;
      const Stance own = stance(joint, frame);
      state.transform = state.transform * own.about(joint.pivot);
      state.opacity *= own.opacity;
      // A layer replaces the inherited one, while opacity multiplies. Without a layer track the
      // word is empty and the parent's layer stays.
      if (const std::string_view word = layer.at(frame, loop()); !word.empty()) state.layer = to_number(word);
      const std::string_view name = show.at(frame, loop());
      if (std::ranges::count(joint.alternatives, name) > 0)
        state.showing = name;
      else if (name == "none")
        state.visible = false;
    }
    // Hidden joints are kept as well, because children and parts find their state by index.
    // Nothing makes a joint visible again below a hidden parent.
    states.push_back(state);
  }

  std::vector<PlacedPart> placed;
  for (size_t part = 0; part < rig->parts.size(); ++part)
    if (const JointState& state = states[rig->parts[part].joint]; state.visible)
      placed.push_back({part, state.transform, state.opacity, state.layer});
  // The sort has to be stable: parts on the same layer keep the drawing order of the rig.
  std::ranges::stable_sort(placed, {}, &PlacedPart::layer);
  return placed;
}

std::vector<Pose> read_poses(Library& library, const fs::path& file) { return PoseReader(library, file).read(); }

}  // namespace bake
