#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kitchen {

/// Whole numbers and texts that outlive the process, in one JSON file. A value of the wrong type reads as absent.
class Store final {
public:
    /// A store that lives in memory only.
    Store() = default;
    /// Reads the folder's file. One that cannot be understood is set aside, with a warning.
    explicit Store(std::string folder);

    std::optional<int> integer(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    void set(std::string_view key, std::variant<int, std::string> value);

    /// Replaces the file in one step, if anything has changed. The first failure is a warning; play goes on.
    void save();

private:
    std::string file() const { return folder_ + "/store.json"; }

    std::string folder_;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
    bool changed_ = false, warned_ = false;
};

} // namespace kitchen
