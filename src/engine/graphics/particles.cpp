/*
 * Moves and draws clouds of short-lived particles. emit() rolls each one's starting values from
 * the ranges in `kind`, advance() ages, moves and removes them, and draw() reads them without
 * changing them. Drift is added to the stored values, while a wiggle is worked out from phase and
 * age wherever it is needed, so it never piles up.
 */
#include "engine/graphics/particles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "engine/engine.h"

namespace engine {
namespace {

// Swings per frame; they differ so that a particle's quantities do not tremble in step.
constexpr double size_rate = 1.0 / 32;
constexpr double speed_rate = 1.0 / 40;
constexpr double direction_rate = 1.0 / 48;
constexpr double orientation_rate = 1.0 / 56;

/// With more particles than this, nobody can tell in which order they lie.
constexpr std::size_t crowd = 150;

double alpha_at(const std::array<double, 3>& stops, double share) {
  return share < 0.5 ? stops[0] + (stops[1] - stops[0]) * share * 2
                     : stops[1] + (stops[2] - stops[1]) * (share * 2 - 1);
}

}  // namespace

struct Particles::Particle {
  Point pos;
  Point heading;  ///< the direction as a step of one unit
  double size, speed, direction, orientation, life;
  double phase;  ///< 0 to 1; picks its frame and staggers its wiggles
  Colour tint;
  double age = 0;
  double fall_speed = 0;
};

// The engine's list holds this very address until the destructor takes it out, so the engine must
// outlive the cloud.
Particles::Particles(Engine& engine, const ParticleKind& kind) : kind(kind), engine_(engine) {
  engine_.clouds_.push_back(this);
}

Particles::~Particles() { std::erase(engine_.clouds_, this); }

// A triangle wave over the fraction of `swings`: 0 gives 1, 0.25 gives 0 and 0.5 gives -1. The
// cast finds that fraction only while the sum is not negative.
double Particles::swing(const Particle& particle, double rate) {
  const double swings = particle.phase + particle.age * rate;
  return 4 * std::abs(swings - static_cast<int>(swings) - 0.5) - 1;
}

void Particles::emit(Point at, int count) { emit(at, count, kind.tint); }

void Particles::emit(Point at, int count, Colour tint) {
  const auto start = [this](const Varying& range) { return engine_.random.real(range.min, range.max); };
  for (int i = 0; i < count; ++i) {
    const double direction = start(kind.direction);
    // The heading must be set here, as advance() renews it only for kinds that steer. A life of at
    // least one frame keeps draw() from dividing by zero.
    particles_.push_back({.pos = at,
                          .heading = polar(1, direction),
                          .size = start(kind.size),
                          .speed = start(kind.speed),
                          .direction = direction,
                          .orientation = start(kind.orientation),
                          .life = std::max(1.0, start(kind.life)),
                          .phase = start({0, 1}),
                          .tint = tint});
  }
}

void Particles::emit_within(const Box& area, int count) {
  for (int i = 0; i < count; ++i)
    emit({engine_.random.real(area.left, area.right), engine_.random.real(area.top, area.bottom)});
}

void Particles::advance(double frames) {
  // A long stretch is taken in ordinary steps, so that it ends where those would.
  while (frames > Engine::max_step) {
    // Engine::max_step must be at least 1, or this call would repeat itself without end.
    advance(1);
    frames -= 1;
  }
  const bool steers = kind.direction.change != 0 || kind.direction.wiggle != 0;
  for (Particle& particle : particles_) {
    particle.age += frames;
    particle.size += kind.size.change * frames;
    particle.speed = std::max(0.0, particle.speed + kind.speed.change * frames);
    particle.orientation += kind.orientation.change * frames;
    // Falling adds up apart from `speed`, and before the move: a gravity of 0.1 moves a particle
    // by 0.1, 0.2 and 0.3 in its first three whole frames.
    particle.fall_speed += kind.gravity * frames;
    if (steers) {
      particle.direction += kind.direction.change * frames;
      particle.heading = polar(1, particle.direction + kind.direction.wiggle * swing(particle, direction_rate));
    }
    const double speed = particle.speed + kind.speed.wiggle * swing(particle, speed_rate);
    particle.pos += (particle.heading * speed + Point{0, particle.fall_speed}) * frames;
  }
  std::erase_if(particles_, [](const Particle& particle) { return at_least(particle.age, particle.life); });
}

void Particles::draw(Canvas& canvas) const {
  const int frames = kind.random_frame ? engine_.library.frames(kind.picture) : 0;
  // Sorting references leaves the particles themselves in order of emission.
  std::vector<std::reference_wrapper<const Particle>> shown;
  std::ranges::copy_if(particles_, std::back_inserter(shown),
                       [&](const Particle& particle) { return particle.size + std::abs(kind.size.wiggle) > 0; });
  // Small pictures are drawn from halved copies, which lie on other textures. In order of size, a crowd takes a few
  // batches instead of hundreds.
  if (shown.size() > crowd)
    std::ranges::stable_sort(shown, std::greater{}, [](const Particle& particle) { return particle.size; });

  for (const Particle& particle : shown) {
    const double size = particle.size + kind.size.wiggle * swing(particle, size_rate);
    // The filter above allowed for the widest wiggle; at this moment the size may still be
    // nothing.
    if (size <= 0) continue;
    const Scale scale = kind.scale * size;
    const double alpha = alpha_at(kind.alpha, particle.age / particle.life);
    if (!kind.picture) {
      canvas.fill(Box::around(particle.pos, scale.x / 2, scale.y / 2), {particle.tint, alpha, kind.blend});
      continue;
    }
    double angle = particle.orientation + kind.orientation.wiggle * swing(particle, orientation_rate);
    if (kind.faces_motion) angle += particle.direction;
    // A phase of 0.6 among 4 frames picks frame 2. Without random frames the product is 0, the
    // first frame.
    canvas.draw(kind.picture, particle.pos,
                {static_cast<int>(particle.phase * frames), scale, angle, particle.tint, alpha, kind.blend});
  }
}

void Particles::clear() { particles_.clear(); }
std::size_t Particles::count() const { return particles_.size(); }

}  // namespace engine
