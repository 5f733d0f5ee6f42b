#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/instance.h"

namespace engine {

/// Refers to an instance that may be gone by the time it is asked for.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& instance) : pointer_(&instance), life_(instance.life()) {}  // NOLINT(google-explicit-constructor)

  /// Null once the instance is destroyed.
  T* get() const { return life_.expired() ? nullptr : pointer_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* pointer_ = nullptr;
  std::weak_ptr<const void> life_;
};

/// Owns the instances and finds them. A query's T is a class with its subclasses, or any interface that
/// instances implement. Queries answer in creation order and see only live, active instances.
class World {
 public:
  World();
  ~World();

  /// The instance is found by queries from the end of its constructor on.
  template <class T, class... Args>
  T& make(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& instance = *owned;
    adopt(std::move(owned));
    return instance;
  }

  /// The oldest, or null.
  template <class T>
  T* first() const {
    return static_cast<T*>(first_of(family<T>()));
  }
  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }
  template <class T>
  int count() const {
    return count_of(family<T>());
  }
  /// The one whose position is nearest, or null.
  template <class T>
  T* nearest(Point to) const {
    return static_cast<T*>(nearest_of(family<T>(), to));
  }
  template <class T>
  void destroy_all() {
    for (const Member& member : members_of(family<T>())) member.instance->destroy();
  }

  struct Member {
    Instance* instance;
    void* as_family;
  };

  /// The instances there were when the loop began, less those destroyed or deactivated on the way.
  template <class T>
  class Each {
   public:
    struct Iterator {
      const Member* at;
      const Member* end;

      T& operator*() const { return *static_cast<T*>(at->as_family); }
      bool operator!=(const Iterator& other) const { return at != other.at; }
      void operator++() {
        do ++at;
        while (at != end && !(at->instance->active && at->instance->alive()));
      }
    };

    explicit Each(std::vector<Member> members) : members_(std::move(members)) {}
    Iterator begin() const { return {members_.data(), members_.data() + members_.size()}; }
    Iterator end() const { return {members_.data() + members_.size(), nullptr}; }

   private:
    std::vector<Member> members_;
  };

  /// `for (auto& coin : each<o_coin>())`; the loop may create and destroy.
  template <class T>
  Each<T> each() const {
    return Each<T>(members_of(family<T>()));
  }

  void activate_all();

 protected:
  friend class Instance;

  Instance::Id next_id() { return ++last_id_; }
  /// Every instance in creation order, the destroyed among them until the next sweep.
  const std::vector<std::unique_ptr<Instance>>& instances() const;
  /// Takes an instance out of every query and handle.
  void retire(Instance& instance);
  /// Frees what was destroyed.
  void sweep();
  /// Ends every instance that is not persistent, or every one, without its `destroyed` handler.
  void clear_room();
  void clear_all();

 private:
  /// Views an instance as a member of a family, or gives null. Its address also names the family.
  using Cast = void* (*)(Instance&);
  using Family = const Cast*;

  template <class T>
  static constexpr Cast cast_to = [](Instance& instance) -> void* { return dynamic_cast<T*>(&instance); };
  template <class T>
  static constexpr Family family() {
    return &cast_to<std::remove_const_t<T>>;
  }

  void adopt(std::unique_ptr<Instance> instance);
  void* first_of(Family family) const;
  int count_of(Family family) const;
  void* nearest_of(Family family, Point to) const;
  std::vector<Member> members_of(Family family) const;

  struct Registry;
  std::unique_ptr<Registry> registry_;
  Instance::Id last_id_ = 0;
};

}  // namespace engine
