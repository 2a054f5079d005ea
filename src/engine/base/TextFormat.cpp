/*
 * Fills a format such as "{0,8:N2}" with arguments. FormatList copies literal text and hands what
 * lies between two braces to FillField, which picks the argument, has Argument::ToText convert it
 * and pads the result. Styled decimal numbers become a Decimal, digits held as text, and LayOut
 * arranges these by a Layout, which says how many to show and what surrounds them. The Layout
 * comes from a letter style in NumberText or from a picture read by ReadPicture.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Text.h"

namespace vantor::text {
namespace {

/// A number as its decimal digits, so that rounding sees what a person would read: 2.675 has a half.
struct Decimal {
    template <class Number>
    explicit Decimal(Number value) {
        char buffer[400];
        char* end;
        if constexpr (std::floating_point<Number>) {
            end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
        } else {
            end = std::to_chars(buffer, std::end(buffer), value).ptr;
        }
        isNegative = buffer[0] == '-';
        char* point = std::find(buffer, end, '.');
        whole.assign(buffer + isNegative, point);
        if (point != end) fraction.assign(point + 1, end);
    }

    // Moves the point two places to the right within the text, so no binary multiplication blurs
    // the digits: "0" and "075" become "007" and "500". The zeros added first make sure that there
    // are two digits to move.
    void TimesHundred() {
        fraction += "00";
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
    }

    // Rounds halves away from zero, since the sign is kept apart from the digits. The first
    // dropped digit decides, then the carry runs leftwards: 9.99 at one decimal turns the kept "9"
    // and "9" into zeros and gains a leading 1, for 10.0.
    void Round(size_t decimals) {
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, "1");
    }

    bool isNegative;
    std::string whole;
    std::string fraction;
};

struct Layout {
    size_t leastDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool isGrouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string LayOut(Decimal number, const Layout& layout) {
    // Scaling has to come before rounding, or 0.256 at one decimal would give 30.0 instead of
    // 25.6.
    if (layout.suffix.ends_with('%')) number.TimesHundred();
    number.Round(layout.mostDecimals);
    auto& [isNegative, whole, fraction] = number;
    // Judged after rounding, so that -0.001 at two decimals reads 0.00 without a minus.
    const bool isZero = (whole + fraction).find_first_not_of('0') == std::string::npos;

    while (fraction.size() > layout.leastDecimals && fraction.back() == '0') fraction.pop_back();
    // A zero loses all its digits here and gets back only leastDigits of them, so "#.##" shows 0.5
    // as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < layout.leastDigits) whole.insert(0, layout.leastDigits - whole.size(), '0');
    // Goes from the right, so 1234567 takes its commas at 4 and then 1. Stopping at 0 keeps a
    // comma from leading 123.
    for (auto at = std::ssize(whole) - 3; layout.isGrouped && at > 0; at -= 3) whole.insert(at, ",");

    return fmt::format("{}{}{}{}{}{}", isNegative && !isZero ? "-" : "", layout.prefix, whole,
                       fraction.empty() ? "" : ".", fraction, layout.suffix);
}

/// A picture such as "#,##0.0#", with any literal text before and after it.
Layout ReadPicture(std::string_view style) {
    const size_t first = style.find_first_of("0#.");
    if (first == style.npos) throw FormatError("\"{}\" is not a number style", style);
    const size_t end = std::min(style.find_first_not_of("0#,.", first), style.size());
    const std::string_view picture = style.substr(first, end - first);
    const size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    // For "#,##0.0#" this gives at least one digit, one to two decimals and grouping, so 1234.5
    // becomes "1,234.5".
    return {.leastDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<size_t>(std::ranges::count(fraction, '0')),
            .mostDecimals = fraction.size(),
            .isGrouped = whole.find(',') != whole.npos,
            .prefix = style.substr(0, first),
            .suffix = style.substr(end)};
}

template <class Number>
std::string NumberText(Number value, std::string_view style) {
    if constexpr (std::floating_point<Number>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        // Seven digits are what a float holds; more would show its binary error.
        if (style.empty()) return fmt::format("{:.{}G}", value + 0, std::same_as<Number, float> ? 7 : 15);
    }
    if (style.empty()) return fmt::format("{}", value);

    // The style has at least one character by now, which substr(1) needs. "00" passes the test
    // below as well, but it matches no letter and so goes on to ReadPicture.
    const std::optional<std::uint8_t> precision = TryParse<std::uint8_t>(style.substr(1));
    if (style.size() == 1 || precision) {
        const size_t decimals = precision.value_or(2);
        switch (style.front() | 0x20) {
            case 'n': return LayOut(Decimal(value), {1, decimals, decimals, true});
            case 'f': return LayOut(Decimal(value), {1, decimals, decimals, false});
            // The % that ends the suffix is what makes LayOut multiply by a hundred.
            case 'p': return LayOut(Decimal(value), {1, decimals, decimals, true, "", " %"});
        }
        if constexpr (std::integral<Number>) {
            const size_t digits = std::max<size_t>(precision.value_or(1), 1);
            if (style.front() == 'D' || style.front() == 'd') return LayOut(Decimal(value), {digits});
            if (style.front() == 'X')
                return fmt::format("{:0{}X}", static_cast<std::uint64_t>(value), digits);
            if (style.front() == 'x')
                return fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), digits);
        }
    }
    return LayOut(Decimal(value), ReadPicture(style));
}

/// What stands between a pair of braces: "index[,width][:style]".
std::string FillField(std::string_view field, std::span<const Argument> arguments) {
    // A comma counts only before the colon, so in "0:#,##0" it belongs to the style and there is
    // no width.
    const size_t colon = std::min(field.find(':'), field.size());
    const size_t comma = std::min(field.find(','), colon);
    const auto index = Parse<std::uint32_t>(field.substr(0, comma));
    if (index >= arguments.size()) throw FormatError("the format has no argument {}", index);
    std::string value = arguments[index].ToText(field.substr(std::min(colon + 1, field.size())));
    if (comma == colon) return value;

    // A positive width sets the value to the right, a negative one to the left.
    const int width = std::clamp(Parse<int>(field.substr(comma + 1, colon - comma - 1)), -1000, 1000);
    // Counts code points, not bytes, so that text beyond ASCII lines up. A value longer than the
    // width is kept whole.
    const std::string blanks(std::max<std::ptrdiff_t>(std::abs(width) - std::ssize(ToUtf32(value)), 0), ' ');
    return width < 0 ? value + blanks : blanks + value;
}

}  // namespace

std::string Argument::ToText(std::string_view style) const {
    return std::visit(
        [&]<class T>(T value) -> std::string {
            if constexpr (std::same_as<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::same_as<T, std::string_view>) {
                return std::string(value);
            } else {
                return NumberText(value, style);
            }
        },
        m_value);
}

std::string FormatList(std::string_view format, std::span<const Argument> arguments) {
    std::string result;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            // The extra step passes the second brace of a pair, so "{{" gives one "{".
            result += format[at++];
        } else if (const size_t close = format.find('}', at); c == '{' && close != format.npos) {
            result += FillField(format.substr(at + 1, close - at - 1), arguments);
            at = close;
        } else {
            throw FormatError("the format \"{}\" has a lone brace", format);
        }
    }
    return result;
}

}  // namespace vantor::text
