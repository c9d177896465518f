#include "app/standard_output_buffer.h"

#include <cerrno>

namespace dorvex {

StandardOutputBuffer::StandardOutputBuffer(std::FILE* file) : file_(file) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type character) {
  if (!WriteBuffered()) return traits_type::eof();
  if (traits_type::eq_int_type(character, traits_type::eof()))
    return traits_type::not_eof(character);
  *pptr() = traits_type::to_char_type(character);
  pbump(1);
  return character;
}

// A piece larger than the buffer goes out in one call rather than through it.
std::streamsize StandardOutputBuffer::xsputn(const char* data, std::streamsize size) {
  if (size < epptr() - pptr()) return std::streambuf::xsputn(data, size);
  if (!WriteBuffered() || !WriteAll(data, static_cast<std::size_t>(size))) return 0;
  return size;
}

int StandardOutputBuffer::sync() { return WriteBuffered() ? 0 : -1; }

bool StandardOutputBuffer::WriteBuffered() {
  const bool written = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

// Handed on at once: the C stream's own buffer would only hide a failure
// until later. The C library keeps the stream's mode (binary on Windows).
bool StandardOutputBuffer::WriteAll(const char* data, std::size_t size) {
  if (writeError_ != 0 || size == 0) return writeError_ == 0;
  errno = 0;
  if (std::fwrite(data, 1, size, file_) != size || std::fflush(file_) != 0) {
    writeError_ = errno != 0 ? errno : EIO;
  }
  return writeError_ == 0;
}

}  // namespace dorvex
