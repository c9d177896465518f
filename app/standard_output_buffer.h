#pragma once

#include <array>
#include <cstdio>
#include <streambuf>

namespace dorvex {

// A stream buffer on a C stream (standard output) that remembers why a write
// failed. A standard stream only says that something went wrong; a full disk and a
// reader that went away need telling apart, in a message the user can act on.
// After the first failure nothing more is written.
class StandardOutputBuffer final : public std::streambuf {
 public:
  explicit StandardOutputBuffer(std::FILE* file);
  StandardOutputBuffer(const StandardOutputBuffer&) = delete;
  StandardOutputBuffer& operator=(const StandardOutputBuffer&) = delete;

  // The errno of the first write that failed; 0 while none has.
  int WriteError() const { return writeError_; }

 protected:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  bool WriteBuffered();
  bool WriteAll(const char* data, std::size_t size);

  std::FILE* file_;
  int writeError_ = 0;
  std::array<char, std::size_t{1} << 16> buffer_;
};

}  // namespace dorvex
