#pragma once

namespace dorvex {

// Hands memory the program has freed back to the system where the allocator
// keeps it for reuse: glibc's keeps the free pages of its heaps resident, so
// a list of a million lines, cleared, would still cost 140 MB. Elsewhere the
// allocator returns large blocks by itself, and this does nothing.
void ReturnFreedMemoryToSystem();

}  // namespace dorvex
