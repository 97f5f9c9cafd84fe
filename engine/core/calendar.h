#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kitchen {

/// What the clock on the wall says: seconds since 1970-01-01 00:00, with no time zone.
struct LocalTime {
    static constexpr int64_t secondsPerDay = 86400;

    int64_t seconds = 0;

    static LocalTime now();
    /// Reads "2031-07-04T16:20:00"; nothing if the text is not such a time.
    static std::optional<LocalTime> parse(std::string_view text);

    /// ISO 8601, as `parse` reads it.
    std::string text() const;
    /// Counts calendar days: consecutive dates differ by one.
    int64_t day() const;
};

} // namespace kitchen
