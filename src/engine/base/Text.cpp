/*
 * Cuts, compares, converts and parses text. The Unicode conversions meet in single code points:
 * TakeUtf8 reads one, AppendUtf8 writes one, and both put U+FFFD for what is malformed instead of
 * failing. Decode chooses by the byte-order mark and sends UTF-16 and UTF-32 through DecodeUnits
 * to ToUtf8. Trim and Split return views into the caller's text, which must outlive them.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>

namespace vantor::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes of multi-byte characters pass through unchanged, so this is fit for UTF-8.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// The range D800 to DFFF is kept for the halves of UTF-16 pairs, which are no characters.
bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

void AppendUtf8(std::string& text, char32_t code) {
    if (!IsCharacter(code)) code = kReplacement;
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shifted mask leaves the lead byte's marker in the low eight bits. For U+20AC two bytes
    // follow: the marker is E0, the lead E2, and then come 82 and AC.
    text += static_cast<char>((0xFF80 >> following) | (code >> (6 * following)));
    while (following-- > 0) text += static_cast<char>(0x80 | ((code >> (6 * following)) & 0x3F));
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes 80 to BF only continue a character, and those from F5 up would lead past U+10FFFF.
    if (lead < 0xC0 || lead > 0xF4) return kReplacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's payload: five, four or three bits for one, two or three following bytes.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text and starts the next character: E2 82 41
        // gives U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // A code below the smallest for its length was written too long, as 0 is in C0 80, and is
    // refused.
    return code >= kSmallest[following] && IsCharacter(code) ? code : kReplacement;
}

template <class Unit>
std::string DecodeUnits(ByteView bytes, bool isBigEndian) {
    std::basic_string<Unit> units;
    // Starts behind the mark, which is one unit long. An incomplete unit at the end is dropped.
    for (size_t at = sizeof(Unit); at + sizeof(Unit) <= bytes.size(); at += sizeof(Unit)) {
        char32_t unit = 0;
        for (size_t i = 0; i < sizeof(Unit); ++i) {
            unit = unit << 8 | bytes[at + (isBigEndian ? i : sizeof(Unit) - 1 - i)];
        }
        units += static_cast<Unit>(unit);
    }
    return ToUtf8(units);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const auto& piece : pieces) {
        // Compares addresses, so only the first element goes without a separator, even if others
        // have the same text.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever without moving on, so the text is then returned as it
    // is. Replaced text is not searched again: "aaa" with "aa" to "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = Lower(c);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ToHex(ByteView bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex += "0123456789ABCDEF"[byte >> 4];
        hex += "0123456789ABCDEF"[byte & 15];
    }
    return hex;
}

std::string Decode(ByteView bytes) {
    using namespace std::string_view_literals;
    const std::string_view raw = AsText(bytes);
    if (raw.starts_with("\xEF\xBB\xBF")) return std::string(raw.substr(3));
    // The UTF-32 mark begins with the UTF-16 mark FF FE, so it must be tested first. The sv suffix
    // keeps the zero bytes, at which a plain literal would end.
    if (raw.starts_with("\xFF\xFE\0\0"sv)) return DecodeUnits<char32_t>(bytes, false);
    if (raw.starts_with("\0\0\xFE\xFF"sv)) return DecodeUnits<char32_t>(bytes, true);
    if (raw.starts_with("\xFF\xFE")) return DecodeUnits<char16_t>(bytes, false);
    if (raw.starts_with("\xFE\xFF")) return DecodeUnits<char16_t>(bytes, true);
    return std::string(raw);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any text, as no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeUtf8(text);
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 becomes D83D DE00. The second unit needs no subtraction, since 0x10000 has
            // none of the low ten bits.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeUtf8(text);
    return codes;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // Half a pair on its own is not joined, and AppendUtf8 then writes U+FFFD for it.
        if ((code & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((code & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        AppendUtf8(result, code);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) AppendUtf8(result, code);
    return result;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    if constexpr (std::same_as<T, bool>) {
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
        return std::nullopt;
    } else {
        // from_chars takes no plus sign, but does take "inf" and "nan".
        const size_t first = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
        // The first character after the sign must be a digit or a point, which also refuses "+-5".
        // A minus is left for from_chars, which refuses it for unsigned types.
        if (text.size() <= first || text[first] > '9' || text[first] < '.') return std::nullopt;
        if (text.starts_with('+')) text.remove_prefix(1);

        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Refuses a value out of range, such as 300 for a byte, and text left over, as in "12px".
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
}

// The template's body is visible only in this file, so each type that callers use needs a line
// here to link.
template std::optional<bool> TryParse(std::string_view);
template std::optional<std::uint8_t> TryParse(std::string_view);
template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace vantor::text
