/*
 * Wraps one text in a fixed sequence of binary records and takes it out again. Decoding walks the
 * bytes once, front to back: a Reader hands out integers, texts and record marks, and each step
 * checks what it reads before the next begins. The header gives the root id and the library record
 * gives the library id, and the class record must repeat both. Encoding appends the same records
 * in the same order through a Writer, so a change to either side needs its match in the other.
 */
#include "data/container.h"

#include <cstdint>
#include <stdexcept>

namespace ostrel::container {
namespace {

// The underlying type is one byte, so a mark read from the data fits even when no enumerator has
// its value; it then fails the comparison with the expected record.
enum class Record : std::uint8_t {
    Header = 0,
    Class = 5,
    String = 6,
    Null = 10,
    End = 11,
    Library = 12,
};

// The class and member names are written by encode and must match exactly in decode, so changing
// one makes existing containers unreadable. The library name is only written.
constexpr std::string_view kClassName = "MyData+DTData";
constexpr std::string_view kMemberName = "data1";
constexpr std::string_view kLibraryName = "Ostrel";
constexpr std::uint8_t kStringMember = 1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

// A length is written seven bits a byte, lowest first; the high bit says that more follow.
constexpr unsigned kLengthBits = 7;
constexpr unsigned kMoreBytes = 0x80;
// Five groups of seven bits give 35 bits, enough for a 32-bit length.
constexpr unsigned kMaxLengthBytes = 5;

void require(bool condition, const char* fault) {
    if (!condition) {
        throw std::runtime_error(fault);
    }
}

// Consumes its input from the front. The views it returns point into the caller's bytes, which
// must outlive them.
class Reader final {
public:
    explicit Reader(std::string_view bytes) : left_(bytes) {}

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1).front()); }
    Record record() { return static_cast<Record>(byte()); }

    // Four bytes, lowest first: 01 02 00 00 gives 1 + 2 * 256 = 513. The value is built unsigned
    // so that a high last byte can be shifted into the sign bit.
    std::int32_t integer() {
        std::uint32_t value = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) {
            value |= std::uint32_t{byte()} << shift;
        }
        return static_cast<std::int32_t>(value);
    }

    // The bytes AC 02 give a length of 300: the first holds 44 and says that more follow, the
    // second adds 2 * 128. The sum is 64 bits wide because the fifth group is shifted by 28 and
    // can pass 32 bits.
    std::string_view text() {
        std::uint64_t length = 0;
        for (unsigned i = 0; i < kMaxLengthBytes; ++i) {
            const std::uint8_t group = byte();
            length |= std::uint64_t{group & (kMoreBytes - 1)} << (i * kLengthBits);
            if ((group & kMoreBytes) == 0) {
                return take(length);
            }
        }
        throw std::runtime_error("a text's length is too long");
    }

private:
    // All reading ends up here, so this one check guards every read. It must come before
    // remove_prefix, which is undefined for more than what is left.
    std::string_view take(std::uint64_t count) {
        require(count <= left_.size(), "the data ends too early");
        const std::string_view taken = left_.substr(0, count);
        left_.remove_prefix(count);
        return taken;
    }

    std::string_view left_;
};

class Writer final {
public:
    Writer& byte(unsigned value) {
        bytes_ += static_cast<char>(value & 0xFFU);
        return *this;
    }
    Writer& record(Record type) { return byte(static_cast<unsigned>(type)); }

    // The cast to unsigned gives negative ids a plain bit pattern: -1 becomes four FF bytes.
    Writer& integer(std::int32_t value) {
        for (unsigned shift = 0; shift < 32; shift += 8) {
            byte(static_cast<std::uint32_t>(value) >> shift);
        }
        return *this;
    }

    Writer& text(std::string_view value) {
        auto length = static_cast<unsigned>(value.size());
        // A length of 300 is written as AC 02: byte() keeps only the low eight bits of 300 | 128,
        // and the shift leaves 2 for the last byte. A length below 128 skips the loop and takes
        // one byte.
        for (; length >= kMoreBytes; length >>= kLengthBits) {
            byte(length | kMoreBytes);
        }
        byte(length);
        bytes_ += value;
        return *this;
    }

    // Gives the bytes away without a copy, so it is the last call on a writer.
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Each of these reads one record, and returns the id that later records refer to.
std::int32_t readHeader(Reader& in) {
    require(in.record() == Record::Header, "not a data container");
    const std::int32_t rootId = in.integer();
    in.integer();  // the header's own id
    const std::int32_t major = in.integer();
    const std::int32_t minor = in.integer();
    require(major == kMajorVersion && minor == kMinorVersion, "unknown container version");
    return rootId;
}

std::int32_t readLibrary(Reader& in) {
    require(in.record() == Record::Library, "the library record is missing");
    const std::int32_t libraryId = in.integer();
    in.text();  // any name will do
    return libraryId;
}

// The ids are compared with those read earlier, not with the constants of encode, so a container
// may number its objects differently.
void readClass(Reader& in, std::int32_t rootId, std::int32_t libraryId) {
    require(in.record() == Record::Class, "the class record is missing");
    require(in.integer() == rootId, "the root object is missing");
    require(in.text() == kClassName, "the root object is of another class");
    // The && also sets the reading order: the member count, then the name, then the type byte.
    require(in.integer() == 1 && in.text() == kMemberName && in.byte() == kStringMember,
            "the root object has other members");
    require(in.integer() == libraryId, "the class is from an unknown library");
}

}  // namespace

std::string decode(std::string_view bytes) {
    Reader in(bytes);
    const std::int32_t rootId = readHeader(in);
    // The library record comes before the class record in the data. This holds here because the
    // argument is read before readClass starts.
    readClass(in, rootId, readLibrary(in));

    const Record value = in.record();
    // The format allows a null text, but no reader of tables or levels could do anything with it.
    require(value != Record::Null, "the container holds no text");
    require(value == Record::String, "the text record is missing");
    in.integer();  // the text's object id
    const std::string_view text = in.text();
    require(in.record() == Record::End, "the end record is missing");
    // The text is still a view into the input, so it is copied before it leaves.
    return std::string(text);
}

std::string encode(std::string_view text) {
    constexpr std::int32_t kRootId = 1;
    constexpr std::int32_t kHeaderId = -1;
    constexpr std::int32_t kLibraryId = 2;
    constexpr std::int32_t kTextId = 3;

    Writer out;
    out.record(Record::Header).integer(kRootId).integer(kHeaderId);
    out.integer(kMajorVersion).integer(kMinorVersion);
    out.record(Record::Library).integer(kLibraryId).text(kLibraryName);
    out.record(Record::Class).integer(kRootId).text(kClassName);
    out.integer(1).text(kMemberName).byte(kStringMember).integer(kLibraryId);
    out.record(Record::String).integer(kTextId).text(text);
    return out.record(Record::End).take();
}

}  // namespace ostrel::container
