#pragma once

#include <cstddef>
#include <string>

namespace dorvex::testing_support {

// A file system of a few kilobytes (a tmpfs) mounted on an empty folder, for
// tests that need a disk that really fills up or a file system that really is
// read-only; the destructor takes it down. Only root can mount, and only on
// Linux; elsewhere Unavailable() says why not.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::string& folder, std::size_t bytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  // Empty when mounted; otherwise why it could not be.
  const std::string& Unavailable() const { return unavailable_; }

  // Fills the free space with a file of its own, leaving about freeBytes
  // (whole pages) free; false when that did not work out.
  bool FillLeaving(std::size_t freeBytes) const;

  // Mounts it again read-only, with what it holds.
  bool MakeReadOnly() const;

 private:
  std::string folder_;
  std::string unavailable_;
};

}  // namespace dorvex::testing_support
