/*
 * Checks the wrapper around level data: text must survive encoding and decoding, a file by another
 * writer must be readable, and damaged files must throw a runtime_error. The refusal tests all
 * start from the one handwritten file and cut or alter it.
 */
#include "data/container.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using namespace std::string_literals;

// Spelled out by hand, with other ids and another library name than our writer uses.
const std::string kForeign =
    "\x00\x07\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x0c\x09\x00\x00\x00\x03lib"
    "\x05\x07\x00\x00\x00\x0dMyData+DTData\x01\x00\x00\x00\x05"
    "data1\x01\x09\x00\x00\x00"
    "\x06\x04\x00\x00\x00\x02hi\x0b"s;

// Changes the first match only. The text must occur in the file, or replace itself throws
// out_of_range before decode is reached.
std::string replaced(const std::string& from, const std::string& to) {
    std::string bytes = kForeign;
    return bytes.replace(bytes.find(from), from.size(), to);
}

TEST(Container, ReadsAnotherWritersFileAndIgnoresPadding) {
    EXPECT_EQ(container::decode(kForeign), "hi");
    EXPECT_EQ(container::decode(kForeign + std::string(9, '\0')), "hi");
}

TEST(Container, RoundTripsAcrossLengthBoundaries) {
    for (const std::string& text :
         {""s, "海 море\r\n"s, std::string(127, 'a'), std::string(128, 'b'), std::string(20000, 'c')}) {
        EXPECT_EQ(container::decode(container::encode(text)), text);
    }
    // A text of 127 bytes needs no more room for its length than an empty one; 128 is the first
    // that does.
    EXPECT_EQ(container::encode(std::string(127, 'a')).size(), container::encode("").size() + 127);
}

TEST(Container, RefusesEveryTruncation) {
    // Starts with the empty file and stops one byte short of the whole one.
    for (std::size_t size = 0; size < kForeign.size(); ++size) {
        EXPECT_THROW(container::decode(kForeign.substr(0, size)), std::runtime_error) << size;
    }
}

TEST(Container, RefusesOtherClassesRecordsAndLyingLengths) {
    // Each variant differs from a readable file in one place, so that place alone causes the
    // refusal.
    for (const std::string& bytes :
         {replaced("DTData", "DTDatb"), replaced("data1", "data2"), replaced("\x0c", "\x0d"),
          replaced("\x06\x04\x00\x00\x00\x02hi"s, "\x0a"), replaced("\x02hi", "\xff\xff\xff\xff\x07hi"),
          replaced("\x02hi", "\x82\x80\x80\x80\x80\x00hi"s), replaced("hi\x0b", "hi\x06")}) {
        EXPECT_THROW(container::decode(bytes), std::runtime_error);
    }
}

}  // namespace
}  // namespace ostrel
