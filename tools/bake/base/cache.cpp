/*
 * Keeps results in files named by the digest of their inputs, each followed by a digest of its own
 * content. A lookup that finds nothing valid takes a lock, looks again, and only then makes and
 * stores the result.
 */
#include "base/cache.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace bake {
namespace {

// An MD5 sum written as hexadecimal digits: 16 bytes, two digits each.
constexpr size_t digest_length = 32;

/// Makes other bakes wait for an entry instead of making it too. It only saves work: entries are safe without it.
class Claim {
 public:
  explicit Claim(const fs::path& entry) : file_(entry.string() + ".lock") {
    fs::create_directories(file_.parent_path());
    descriptor_ = open(file_.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    // Blocks until any other holder of the lock lets go.
    flock(descriptor_, LOCK_EX);
  }
  ~Claim() {
    unlink(file_.c_str());
    close(descriptor_);
  }
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;

 private:
  fs::path file_;
  int descriptor_;
};

}  // namespace

std::string digest(std::string_view content) {
  gchar* sum =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(content.data()), content.size());
  // The sum belongs to GLib's allocator, so it is copied before being freed.
  std::string text = sum;
  g_free(sum);
  return text;
}

Cache Cache::from_environment(const fs::path& fallback) {
  const char* shared = std::getenv("PEMMA_BAKE_CACHE");
  // An empty variable counts as unset.
  return Cache(shared && *shared ? fs::path(shared) : fallback);
}

Cache Cache::for_previews() { return from_environment(fs::path(g_get_user_cache_dir()) / "pemma-bake"); }

// An entry ends with its own digest, so that one torn by a power cut counts as missing.
std::optional<std::string> Cache::find(std::string_view inputs) const {
  if (!keeps()) return {};
  const fs::path file = file_for(inputs);
  if (!fs::exists(file)) return {};
  std::string entry = read_file(file);
  // Anything shorter cannot hold a digest, and the subtraction below would wrap around. An entry
  // of 40 bytes has 8 of content.
  if (entry.size() < digest_length) return {};
  const size_t length = entry.size() - digest_length;
  if (!entry.ends_with(digest(std::string_view(entry).substr(0, length)))) return {};
  entry.resize(length);
  return entry;
}

void Cache::store(std::string_view inputs, std::string_view result) const {
  if (keeps()) write_file(file_for(inputs), std::string(result) + digest(result));
}

std::string Cache::find_or_make(std::string_view inputs, const std::function<std::string()>& make) const {
  if (!keeps()) return make();
  if (auto kept = find(inputs)) return *std::move(kept);
  const Claim claim(file_for(inputs));
  // Another bake may have stored the entry while this one waited for the lock.
  if (auto made_meanwhile = find(inputs)) return *std::move(made_meanwhile);
  std::string result = make();
  store(inputs, result);
  return result;
}

fs::path Cache::file_for(std::string_view inputs) const {
  const std::string key = digest(inputs);
  // The first two digits name a subfolder and the other 30 the file.
  return folder_ / key.substr(0, 2) / key.substr(2);
}

}  // namespace bake
