/*
 * Reads and writes single values of the save under their keys. Each view reaches the settings
 * through save(), directly or by way of a simpler view, so the daily reset is checked before any
 * access. Rules and limits are applied on the way in, and counts and times are limited again on
 * the way out, since the stored value may be damaged.
 */
#include "data/stored_value.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/store/settings.h"

namespace ostrel {
namespace {

Settings& save() {
    UserData::ensureDailyReset();
    return settings();
}

}  // namespace

int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow: the largest int plus 1 stays the
    // largest int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

int StoredInt::get() const {
    return save().getInt(key_, fallback_);
}

// The rule acts only on writing; get returns what is stored as it is.
void StoredInt::set(int value) const {
    save().setInt(key_, rule_ != nullptr ? rule_(value) : value);
}

void StoredInt::add(int amount) const {
    set(saturatingAdd(get(), amount));
}

int StoredCount::get() const {
    return std::max(value_.get(), 0);
}

void StoredCount::set(int value) const {
    value_.set(std::max(value, 0));
}

void StoredCount::add(int amount) const {
    set(saturatingAdd(get(), amount));
}

bool StoredFlag::get() const {
    return save().getInt(key_) == 1;
}

void StoredFlag::set(bool value) const {
    save().setInt(key_, value ? 1 : 0);
}

bool DailyFlag::get() const {
    // StoredFlag keeps only a view of its key. The joined string is a temporary that lives until
    // the end of this statement, so the flag must be used within it.
    return StoredFlag(std::string(baseKey_) + Ulti::GetNowTime_Day()).get();
}

void DailyFlag::set(bool value) const {
    StoredFlag(std::string(baseKey_) + Ulti::GetNowTime_Day()).set(value);
}

std::string StoredText::get() const {
    return save().getText(key_, fallback_);
}

void StoredText::set(std::string_view value) const {
    save().setText(key_, rule_ != nullptr ? rule_(value) : std::string(value));
}

// A text that is no time reads as long ago. Times are held to a range in which sums and differences
// of them cannot overflow.
std::int64_t StoredTime::get() const {
    const std::string text = text_.get();
    std::int64_t value = 0;
    // The value stays 0 when the text has no leading number or one too large for 64 bits, while
    // "12x" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int64_t>::max() / 2);
}

void StoredTime::set(std::int64_t value) const {
    text_.set(std::to_string(value));
}

}  // namespace ostrel
