#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace vantor {

/// A failure that reaches a caller. Its text is one line for a person to read.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// An empty handle or callback was used.
class MissingObjectError : public Error {
public:
    using Error::Error;
};

/// A text or a file does not have the form that its reader expects.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A bad command line, setting or folder. A program that meets one says so and exits with 2.
class UsageError : public Error {
public:
    using Error::Error;
};

}  // namespace vantor
