#pragma once

namespace dorvex {

// What a user watching a print job sees of it, and where they may stop it.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  // Before the first page is painted and after each: false when the user
  // asked to stop, and nothing is then sent.
  virtual bool PagesPainted(int pagesDone, int pageCount) = 0;
  // The document went to the printer, was stopped or failed.
  virtual void Finished() = 0;
};

}  // namespace dorvex
