#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/graphics/look.h"

namespace engine {

class Canvas;
class Engine;

/// A quantity that starts between two bounds, changes every frame and trembles around its value.
struct Varying {
  double min = 0;
  double max = 0;
  double change = 0;
  double wiggle = 0;
};

/// A kind of particle. Amounts are per frame at 60 frames a second: the engine applies the time step.
struct ParticleKind {
  Picture picture{};  ///< none: a dot of one unit
  Scale scale{};
  Varying size{1, 1};
  Varying speed{};
  Varying direction{};
  Varying orientation{};
  bool faces_motion = false;
  double gravity = 0;                    ///< downwards
  std::array<double, 3> alpha{1, 1, 1};  ///< at birth, in mid-life and at death
  Varying life{60, 60};                  ///< in frames
  Colour tint{};
  bool random_frame = false;
  Blend blend = Blend::normal;
};

/// A cloud of particles of one kind. It moves by itself, paused or not, is drawn by its owner and ends with it.
class Particles {
 public:
  Particles(Engine& engine, const ParticleKind& kind);
  Particles(const Particles&) = delete;
  Particles& operator=(const Particles&) = delete;
  ~Particles();

  void emit(Point at, int count = 1);
  void emit(Point at, int count, Colour tint);
  void emit_within(const Box& area, int count = 1);
  /// Moves the cloud on by hand, on top of its own motion.
  void advance(double frames = 1);
  void draw(Canvas& canvas) const;
  void clear();
  std::size_t count() const;

  ParticleKind kind;  ///< a change of picture, scale, alpha or a rate reaches the living particles too
  bool moves_by_itself = true;

 private:
  struct Particle;

  /// The particle's point in a back-and-forth swing, from -1 to 1; each quantity swings at its own rate.
  static double swing(const Particle& particle, double rate);

  Engine& engine_;
  std::vector<Particle> particles_;
};

enum class Effect { spark, puff, smoke, firework };
enum class EffectSize { small, medium };

/// The layer of ready-made one-shot effects. The game decides when it is drawn.
class Effects {
 public:
  /// The pictures, each white and centred: a four-pointed twinkle and a soft round cloud.
  struct Art {
    Picture twinkle;
    Picture cloud;
  };

  Effects(Engine& engine, const Art& art);
  ~Effects();

  void show(Effect effect, Point at, EffectSize size = EffectSize::small, Colour tint = colour::white);
  void draw(Canvas& canvas) const;
  void clear();

 private:
  std::vector<std::unique_ptr<Particles>> clouds_;  ///< one for each ingredient in each size
};

}  // namespace engine
