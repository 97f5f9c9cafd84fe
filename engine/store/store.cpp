/*
 * Keeps a map of integers and strings in memory and mirrors it to a JSON file. The constructor
 * loads the file, set changes only the map and notes whether anything differs, and save writes the
 * whole map when something does.
 */
#include "engine/store/store.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace kitchen {
namespace {

/// The bytes reach the disk under another name first, so a kill at any moment leaves one whole file.
bool replaceFile(const std::string& path, const std::string& bytes) {
    const std::string draft = path + ".new";
    std::FILE* out = std::fopen(draft.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
                         fsync(fileno(out)) == 0;
    // The file is closed even when writing failed. The rename comes last, so a failed draft never
    // takes the place of the old file.
    return std::fclose(out) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
}

bool fitsInt(const nlohmann::json& value) {
    // Unsigned values are tested as such, since one above the int64_t range would wrap. A value
    // like 3000000000 does not fit and is left out.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

} // namespace

Store::Store(std::string folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file(), ignored)) return;
    const auto json = nlohmann::json::parse(std::ifstream(file()), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a text that does not parse yields a discarded value, which is no object
    // either.
    if (!json.is_object()) {
        const std::string aside = file() + ".damaged";
        std::filesystem::rename(file(), aside, ignored);
        log::warning("the saved values cannot be read; starting afresh and keeping them as {}", aside);
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) values_[key] = value.get<std::string>();
        if (fitsInt(value)) values_[key] = value.get<int>();
    }
}

std::optional<int> Store::integer(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) return {};
    return std::get<int>(found->second);
}

std::optional<std::string> Store::text(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) return {};
    return std::get<std::string>(found->second);
}

void Store::set(std::string_view key, std::variant<int, std::string> value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A new key starts as the integer 0, so setting it to 0 would look unchanged without added.
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void Store::save() {
    if (folder_.empty() || !changed_) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : values_) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);

    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // After a failure changed_ stays true, so the next save tries again, while warned_ holds the
    // warning to one. Invalid UTF-8 is replaced, where dump would otherwise throw.
    changed_ = !replaceFile(file(), json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (changed_ && !std::exchange(warned_, true))
        log::warning("cannot save to {}: {}; playing on without saving", folder_, std::strerror(errno));
}

} // namespace kitchen
