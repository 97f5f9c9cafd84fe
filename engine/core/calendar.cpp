/*
 * Converts between the wall clock, a count of seconds and ISO 8601 text. Local fields are counted
 * as if they were UTC, so no time zone enters the arithmetic.
 */
#include "engine/core/calendar.h"

#include <ctime>

namespace kitchen {
namespace {
constexpr const char* iso8601 = "%Y-%m-%dT%H:%M:%S";
}

LocalTime LocalTime::now() {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    return {timegm(&local)};
}

std::optional<LocalTime> LocalTime::parse(std::string_view text) {
    std::tm fields{};
    if (!strptime(std::string(text).c_str(), iso8601, &fields)) return {};
    const LocalTime time{timegm(&fields)};
    // Writing it back refuses trailing rubbish and dates such as the 31st of February.
    if (time.text() != text) return {};
    return time;
}

std::string LocalTime::text() const {
    const std::time_t stamp = seconds;
    std::tm fields{};
    gmtime_r(&stamp, &fields);
    char buffer[32];
    return {buffer, std::strftime(buffer, sizeof buffer, iso8601, &fields)};
}

// Division rounds towards zero, so a negative remainder takes off one more: -1 second gives 0 - 1,
// day -1.
int64_t LocalTime::day() const { return seconds / secondsPerDay - (seconds % secondsPerDay < 0); }

} // namespace kitchen
