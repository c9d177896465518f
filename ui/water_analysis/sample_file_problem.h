#pragma once

#include <QString>

#include <optional>

#include "sample_file_reader/sample_file.h"

namespace dorvex {

// Why the samples of a file the user opened are not shown, in Japanese: the
// system's reason it could not be read, or where and why its content is no
// analysis file; nothing when they were read.
std::optional<QString> SampleFileProblemText(const SampleFileRead& read);

}  // namespace dorvex
