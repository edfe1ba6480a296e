// A vector pass, 48 bytes a step in AVX-512 code, for replacements that each rewrite a key
// character and the run of one filler byte (a blank) right in front of it, as a table says for
// each key and each length of that run. Every byte of a step finds its rewrite from the keys that
// follow it within reach, with no branch on the text, and a key whose rewrite is a byte longer
// widens the output by a byte expansion.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace velkor {

struct RewriteTables;

class KeyedRewrites {
public:
    // What a key and what stands in front of it become: `written` over the `replaced` bytes in
    // front of the key and the key; `later` where other rewrites may follow on what it wrote.
    struct Outcome {
        std::string_view written;
        std::size_t replaced = 0;
        bool later = false;
    };

    // A key and its outcome after each number of fillers in front of it, from none to as many
    // as the outcomes tell apart, the last for that many or more.
    struct Key {
        std::string_view bytes;
        std::span<const Outcome> byFillersInFront;
    };

    // The bytes in front of `from` that Run reads.
    static constexpr std::size_t kBytesBefore = 16;

    // The pass for these keys, or nullptr where the processor has no AVX-512, or where the keys
    // or their outcomes do not fit it: keys of one or two bytes, the last byte of each ending no
    // other and the first of a key of two being no key's last byte nor the filler, each outcome
    // as long as what it replaces or a byte longer, with no NUL byte and no later rewrites.
    static std::unique_ptr<KeyedRewrites> For(std::span<const Key> keys, char filler);
    ~KeyedRewrites();

    // Writes text[from, to) at out with every key in it rewritten, and with what the keys after
    // `to` make of the bytes in front of them; moves out past what it wrote and gives `to`,
    // which leaves fewer than 64 bytes of the text. `from` is at least kBytesBefore into the
    // text, where no key from there on changes a byte in front of it: the key before it ends
    // there, or none is within reach. The writes may reach 64 bytes past what they give.
    std::size_t Run(std::string_view text, std::size_t from, char*& out) const;

private:
    explicit KeyedRewrites(std::unique_ptr<RewriteTables> tables);
    std::unique_ptr<RewriteTables> tables_;
};

}  // namespace velkor
