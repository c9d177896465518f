#include "tests/support/small_file_system.h"

#if defined(__linux__)
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>
#endif

namespace dorvex::testing_support {

#if defined(__linux__)
namespace {

constexpr const char* kFillerName = "/.filler";

std::string SystemReason(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Where it can (a process that has not started threads yet), the process
// takes a mount namespace of its own, so that its mounts are never seen by
// the rest of the system and go with the process however it ends; elsewhere
// the mount is seen until the destructor takes it down.
void EnterPrivateMountNamespace() {
  static const bool entered =
      unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  static_cast<void>(entered);
}

}  // namespace

SmallFileSystem::SmallFileSystem(const std::string& folder, std::size_t bytes) : folder_(folder) {
  if (geteuid() != 0) {
    unavailable_ = "only root can mount a small file system";
    return;
  }
  EnterPrivateMountNamespace();
  const std::string options = "size=" + std::to_string(bytes);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    unavailable_ = SystemReason("mounting a tmpfs");
  }
}

SmallFileSystem::~SmallFileSystem() {
  if (unavailable_.empty()) umount2(folder_.c_str(), MNT_DETACH);
}

bool SmallFileSystem::FillLeaving(std::size_t freeBytes) const {
  const std::string path = folder_ + kFillerName;
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (file < 0) return false;
  const std::vector<char> page(4096, 'f');
  off_t size = 0;
  for (;;) {
    const ssize_t written = write(file, page.data(), page.size());
    if (written <= 0) break;
    size += written;
  }
  const bool full = errno == ENOSPC;
  const auto pages = static_cast<off_t>((freeBytes + page.size() - 1) / page.size());
  const off_t kept = size - pages * static_cast<off_t>(page.size());
  const bool filled = full && kept >= 0 && ftruncate(file, kept) == 0;
  return close(file) == 0 && filled;
}

bool SmallFileSystem::MakeReadOnly() const {
  return unavailable_.empty() &&
         mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

#else

SmallFileSystem::SmallFileSystem(const std::string& folder, std::size_t)
    : folder_(folder), unavailable_("a small file system is mounted with Linux's tmpfs") {}

SmallFileSystem::~SmallFileSystem() = default;

bool SmallFileSystem::FillLeaving(std::size_t) const { return false; }

bool SmallFileSystem::MakeReadOnly() const { return false; }

#endif

}  // namespace dorvex::testing_support
