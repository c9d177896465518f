#pragma once

#include <gtest/gtest.h>

#include <utility>

namespace dorvex {

// Runs `call`, which must throw an Error, and returns what it threw, so that
// a test can look at the message; when it throws nothing the test fails and
// `none` stands in for the error.
template <class Error, class Call>
Error Raised(Call&& call, Error none) {
  try {
    std::forward<Call>(call)();
  } catch (const Error& error) {
    return error;
  }
  ADD_FAILURE() << "nothing was thrown";
  return none;
}

}  // namespace dorvex
