/*
 * Puts SyncedStorage over a storage in memory and records each batch it hands to its callback.
 * Writes and removes act on the working storage at once, but the callback hears of them only at a
 * flush.
 */
#include "platform/synced_storage.h"

#include <gmock/gmock.h>

#include "platform/headless/devices.h"

namespace platform {
namespace {

using namespace testing;

// The storage comes last because it uses the two members above it, which must be built before it
// and outlive it.
struct Synced : Test {
  MemoryStorage working;
  std::vector<SyncedStorage::Changes> kept;
  SyncedStorage storage{working, [this](const SyncedStorage::Changes& changes) { kept.push_back(changes); }};
};

TEST_F(Synced, AFrameHandsOnTheLastWholeVersionOfEachFileItChangedInOneBatch) {
  storage.write("pmzl.ini", "coins=1");
  storage.write("standings.txt", "score");
  storage.write("pmzl.ini", "coins=2");
  storage.remove("wardrobe.png");
  EXPECT_THAT(kept, IsEmpty());
  EXPECT_EQ(storage.read("pmzl.ini"), "coins=2");

  storage.flush();
  ASSERT_THAT(kept, SizeIs(1));
  EXPECT_THAT(kept[0].written, ElementsAre(Pair("pmzl.ini", "coins=2"), Pair("standings.txt", "score")));
  EXPECT_THAT(kept[0].removed, ElementsAre("wardrobe.png"));

  // Nothing changed since the last flush, so no empty batch is handed on.
  storage.flush();
  EXPECT_THAT(kept, SizeIs(1));
}

TEST_F(Synced, OnlyTheLastOfAWriteAndARemoveCountsAndAFailedWriteIsNotKept) {
  storage.write("a", "1");
  storage.remove("a");
  // The reverse of "a": the later write wins, so "b" may appear only among the written.
  storage.remove("b");
  storage.write("b", "2");
  working.full = true;
  EXPECT_FALSE(storage.write("c", "3"));

  storage.flush();
  ASSERT_THAT(kept, SizeIs(1));
  EXPECT_THAT(kept[0].written, ElementsAre(Pair("b", "2")));
  EXPECT_THAT(kept[0].removed, ElementsAre("a"));
}

}  // namespace
}  // namespace platform
