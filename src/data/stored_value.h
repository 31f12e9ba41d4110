// Typed views of single values in the save. They hold a key and its rules, never the value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

class StoredInt final {
public:
    // Turns the value asked for into the value that is stored.
    using Rule = int (*)(int value);

    constexpr explicit StoredInt(std::string_view key, int fallback = 0, Rule rule = nullptr)
        : key_(key), fallback_(fallback), rule_(rule) {}

    int get() const;
    void set(int value) const;
    // Stops at the limits of an int rather than wrapping around.
    void add(int amount) const;

private:
    std::string_view key_;
    int fallback_;
    Rule rule_;
};

// A number of things that the player holds or has done: coins, lives, stars, losses in a row. It has no
// use for a sign, so a damaged value below 0 reads as 0, and nothing stores one: a sum stops at 0 and at
// the largest int rather than wrapping around. The stored value stays an int under its key.
class StoredCount final {
public:
    using Rule = StoredInt::Rule;

    constexpr explicit StoredCount(std::string_view key, int fallback = 0, Rule rule = nullptr)
        : value_(key, fallback, rule) {}

    int get() const;
    // Stores 0 in place of a negative value.
    void set(int value) const;
    // Takes away with a negative amount.
    void add(int amount) const;

private:
    StoredInt value_;
};

// True only when the stored integer is exactly 1.
class StoredFlag final {
public:
    constexpr explicit StoredFlag(std::string_view key) : key_(key) {}

    bool get() const;
    void set(bool value) const;

private:
    std::string_view key_;
};

// A flag under its key plus today's date, so that it reads false again after local midnight.
class DailyFlag final {
public:
    constexpr explicit DailyFlag(std::string_view baseKey) : baseKey_(baseKey) {}

    bool get() const;
    void set(bool value) const;

private:
    std::string_view baseKey_;
};

class StoredText final {
public:
    using Rule = std::string (*)(std::string_view value);

    constexpr explicit StoredText(std::string_view key, std::string_view fallback = "", Rule rule = nullptr)
        : key_(key), fallback_(fallback), rule_(rule) {}

    std::string get() const;
    void set(std::string_view value) const;

private:
    std::string_view key_;
    std::string_view fallback_;
    Rule rule_;
};

// A moment in TickSeconds (see Ulti::GetCurrentSecond), kept as decimal text. 0 is long ago.
class StoredTime final {
public:
    constexpr explicit StoredTime(std::string_view key) : text_(key, "0") {}

    std::int64_t get() const;
    void set(std::int64_t value) const;

private:
    StoredText text_;
};

// a + b, held within the range of an int.
int saturatingAdd(int a, int b);

}  // namespace ostrel
