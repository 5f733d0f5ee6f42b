/*
 * Keeps the instances in creation order and answers queries from one cached list per family. The
 * first query for a family builds its list by scanning the instances; from then on adopt adds each
 * newcomer to the lists its class belongs to, and sweep takes out the ended ones. Retiring frees
 * nothing: it cuts the instance's life and raises a flag, so the lists may hold ended members
 * until the next sweep and queries have to filter them.
 */
#include "engine/world.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <unordered_map>

namespace engine {
namespace {

bool is_present(const World::Member& member) { return member.instance->active && member.instance->alive(); }

/// An instance is numbered when its constructor begins but arrives when it ends, after those it has made.
template <class T, class IdOf>
void insert_in_creation_order(std::vector<T>& list, T entry, IdOf id_of) {
  // Searched from the back, as a newcomer mostly belongs at the end. If the constructor of 5 makes
  // 6 and 7, those arrive first, and 5 then steps back past both to give 5, 6, 7.
  auto place = list.end();
  while (place != list.begin() && id_of(*std::prev(place)) > id_of(entry)) --place;
  list.insert(place, std::move(entry));
}

}  // namespace

/// Keeps a list for every family that has ever been asked about.
struct World::Registry {
  struct FamilyList {
    Cast cast;
    std::vector<Member> members;
  };

  /// The families that a class belongs to, so that a new instance need not try them all.
  struct Membership {
    // Where to resume in family_order, which only grows. A class tried against 3 families when 5
    // are known is cast to the last two alone.
    std::size_t families_tried = 0;
    std::vector<FamilyList*> lists;
  };

  std::vector<std::unique_ptr<Instance>> instances;
  // An unordered_map leaves its elements in place when it rehashes, so the pointers held in
  // family_order and in each Membership last as long as no entry is erased.
  std::unordered_map<Family, FamilyList> families;
  std::vector<FamilyList*> family_order;
  std::unordered_map<const std::type_info*, Membership> classes;
  bool needs_sweep = false;

  const std::vector<Member>& members(Family family) {
    const auto [entry, is_new] = families.try_emplace(family);
    FamilyList& list = entry->second;
    if (is_new) {
      list.cast = *family;
      family_order.push_back(&list);
      // Already in creation order, so appending is enough.
      for (const auto& instance : instances)
        if (void* member = list.cast(*instance)) list.members.push_back({instance.get(), member});
    }
    return list.members;
  }

  void enrol(Instance& instance) {
    Membership& membership = classes[&typeid(instance)];
    for (; membership.families_tried < family_order.size(); ++membership.families_tried) {
      FamilyList* list = family_order[membership.families_tried];
      if (list->cast(instance) != nullptr) membership.lists.push_back(list);
    }
    // Cast again for every instance: the class settles only whether the cast works, while the
    // address is the instance's own.
    for (FamilyList* list : membership.lists)
      insert_in_creation_order(list->members, {&instance, list->cast(instance)},
                               [](const Member& member) { return member.instance->id(); });
  }
};

World::World() : registry_(std::make_unique<Registry>()) {}
World::~World() = default;

const std::vector<std::unique_ptr<Instance>>& World::instances() const { return registry_->instances; }

// The constructor has ended by now, so typeid and dynamic_cast see the full class. The created
// handler comes last, when queries can already find the instance, and is skipped for one that
// ended while it was being constructed.
void World::adopt(std::unique_ptr<Instance> instance) {
  Instance& adopted = *instance;
  registry_->enrol(adopted);
  insert_in_creation_order(registry_->instances, std::move(instance), [](const auto& each) { return each->id(); });
  if (adopted.alive()) adopted.created();
}

void World::retire(Instance& instance) {
  instance.life_.reset();
  registry_->needs_sweep = true;
}

void World::sweep() {
  // A destructor may still ask questions or destroy others, so the lists are put right before any runs.
  while (std::exchange(registry_->needs_sweep, false)) {
    // Goes before anything is freed, since the test reads through each member's pointer.
    for (auto* list : registry_->family_order)
      std::erase_if(list->members, [](const Member& member) { return !member.instance->alive(); });
    // Holds the ended ones apart so that their destructors run, newest first, while the registry
    // is whole.
    std::vector<std::unique_ptr<Instance>> ended;
    for (auto& instance : registry_->instances)
      if (!instance->alive()) ended.push_back(std::move(instance));
    // Moving out left null pointers, which a destructor's first query for a new family would
    // dereference in its scan.
    std::erase(registry_->instances, nullptr);
    while (!ended.empty()) ended.pop_back();
  }
}

void World::clear_room() {
  for (const auto& instance : instances())
    if (!instance->persistent) retire(*instance);
  sweep();
}

void World::clear_all() {
  for (const auto& instance : instances()) retire(*instance);
  sweep();
}

void World::activate_all() {
  for (const auto& instance : instances()) instance->active = true;
}

void* World::first_of(Family family) const {
  for (const Member& member : registry_->members(family))
    if (is_present(member)) return member.as_family;
  return nullptr;
}

int World::count_of(Family family) const {
  return static_cast<int>(std::ranges::count_if(registry_->members(family), is_present));
}

void* World::nearest_of(Family family, Point to) const {
  const Member* nearest = nullptr;
  for (const Member& member : registry_->members(family)) {
    if (!is_present(member)) continue;
    // A strict comparison, so of two at the same distance the older wins.
    if (nearest == nullptr || distance(member.instance->pos, to) < distance(nearest->instance->pos, to))
      nearest = &member;
  }
  return nearest != nullptr ? nearest->as_family : nullptr;
}

std::vector<World::Member> World::members_of(Family family) const {
  // A copy, so that the caller's loop may create and destroy. Its pointers last only until the
  // next sweep, which must not run during such a loop.
  std::vector<Member> present = registry_->members(family);
  std::erase_if(present, [](const Member& member) { return !is_present(member); });
  return present;
}

}  // namespace engine
