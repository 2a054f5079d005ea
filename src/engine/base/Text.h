#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"

/// The text forms that scripts, tables and stored files share. All text is UTF-8, and nothing here
/// depends on the device's locale.
namespace vantor::text {

/// Without leading and trailing blanks, tabs and line ends.
std::string_view Trim(std::string_view text);
/// Cut at every separator; empty pieces are kept, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// These two know the letters A to Z only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Two upper-case digits per byte.
std::string ToHex(ByteView bytes);

/// A file's bytes as text: UTF-8, unless a byte-order mark says UTF-16 or UTF-32. The mark is dropped.
std::string Decode(ByteView bytes);
/// Conversions replace what is malformed by U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// Reads a whole text as an integer, a float or a bool. Blanks around it and a leading sign are
/// allowed; anything else, or a value out of range, gives none. A bool is "true" or "false" in any case.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// As TryParse, but a text that does not parse is a FormatError.
template <class T>
T Parse(std::string_view text) {
    if (auto value = TryParse<T>(text)) return *value;
    throw FormatError("\"{}\" is not {}", text, std::same_as<T, bool> ? "true or false" : "a valid number");
}

/// A value on its way into a text.
class Argument {
public:
    Argument(bool value) : m_value(value) {}
    Argument(std::signed_integral auto value) : m_value(std::int64_t{value}) {}
    Argument(std::unsigned_integral auto value) : m_value(std::uint64_t{value}) {}
    Argument(float value) : m_value(value) {}
    Argument(double value) : m_value(value) {}
    Argument(const char* value) : m_value(std::string_view(value)) {}
    Argument(std::string_view value) : m_value(value) {}
    Argument(const std::string& value) : m_value(std::string_view(value)) {}
    Argument(const std::optional<std::string>& value)
        : m_value(value ? std::string_view(*value) : std::string_view()) {}

    std::string ToText(std::string_view style) const;

private:
    std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string_view> m_value;
};

/// A bool reads "True" or "False". A number takes a style: "N2" (grouped by commas), "F2", "D3",
/// "X2", "P0", or a picture such as "0.00" or "#,##0". Halves round away from zero.
inline std::string ToText(const Argument& value, std::string_view style = {}) {
    return value.ToText(style);
}

std::string FormatList(std::string_view format, std::span<const Argument> arguments);

/// Fills a format that may come from data: "{0}", "{1:N2}", "{0,8}", with "{{" and "}}" for braces.
/// A malformed format or a missing argument is a FormatError.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::initializer_list<Argument> list = {Argument(arguments)...};
    return FormatList(format, list);
}

}  // namespace vantor::text
