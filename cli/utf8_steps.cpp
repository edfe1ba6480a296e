#include "cli/utf8_steps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "base/encoding.h"
#include "text/replace.h"

namespace velkor {

class Utf8Steps::Stage {
public:
    virtual ~Stage() = default;
    virtual std::string_view Run(std::string_view text, bool last) = 0;
};

namespace {

bool ReplacesOneCharacter(const TextStep& step) { return step.find.size() == 1; }

// The length of the longest end of text that is the beginning of find but not all of it: where a
// match may begin that the next piece completes.
std::size_t PartialMatchAtEnd(std::string_view text, std::string_view find)
{
    for (std::size_t size = std::min(text.size(), find.size() - 1); size > 0; --size)
        if (text.ends_with(find.substr(0, size)))
            return size;
    return 0;
}

// One ReplaceText step with a Find text of more than one character, on the bytes.
class Replacement final : public Utf8Steps::Stage {
public:
    Replacement(const TextStep& step)
        : find_(TextToUtf8(step.find)), replaceWith_(TextToUtf8(step.replaceWith))
    {
    }

    std::string_view Run(std::string_view text, bool last) override
    {
        if (!held_.empty()) {
            joined_.assign(held_).append(text);
            text = joined_;
        }
        out_.clear();
        std::size_t copied = 0;  // text[0, copied) is done
        for (std::size_t at; (at = text.find(find_, copied)) != std::string_view::npos;
             copied = at + find_.size())
            out_.append(text, copied, at - copied).append(replaceWith_);
        const std::size_t held = last ? 0 : PartialMatchAtEnd(text.substr(copied), find_);
        held_.assign(text.substr(text.size() - held));
        const std::string_view rest = text.substr(copied, text.size() - held - copied);
        if (copied == 0)  // nothing replaced: the text itself, without what is held
            return rest;
        return out_.append(rest);
    }

private:
    std::string find_;
    std::string replaceWith_;
    std::string held_;    // the end of the last piece, where a match may begin
    std::string joined_;  // held_ and the next piece
    std::string out_;
};

// The character at the end of a step's Find text, as UTF-8.
std::string LastCharacter(const Text& text)
{
    const std::size_t size = text.size() >= 2 && IsLowSurrogate(text.back()) ? 2 : 1;
    return TextToUtf8(TextView(text).substr(text.size() - size));
}

// Whether a run of steps can run as one AnchoredReplacements: every Find text ends with a key
// character, its replacement ends with the same, and neither holds a key anywhere else.
bool AreAnchored(std::span<const TextStep> steps)
{
    std::vector<std::string> keys;
    for (const TextStep& step : steps) {
        if (step.swap || step.find.size() < 2)
            return false;
        keys.push_back(LastCharacter(step.find));
    }
    for (const TextStep& step : steps) {
        const std::string key = LastCharacter(step.find);
        const std::string find = TextToUtf8(step.find);
        const std::string replaceWith = TextToUtf8(step.replaceWith);
        if (!replaceWith.ends_with(key))
            return false;
        const std::string_view findRest(find.data(), find.size() - key.size());
        const std::string_view replacementRest(replaceWith.data(), replaceWith.size() - key.size());
        for (const std::string& other : keys)
            if (findRest.find(other) != std::string_view::npos ||
                replacementRest.find(other) != std::string_view::npos)
                return false;
    }
    return true;
}

// Steps that each change what stands right in front of a key character (AreAnchored), run in
// one pass that stops only at the keys' last bytes, which are rare. A step's match ends at a key
// and holds no other, so each key closes a stretch of its own, from the key before: the steps run
// in their order on the end of that stretch, as they would one after another on the whole text.
class AnchoredReplacements final : public Utf8Steps::Stage {
public:
    explicit AnchoredReplacements(std::span<const TextStep> steps)
    {
        for (const TextStep& step : steps) {
            const std::string key = LastCharacter(step.find);
            const auto known = std::ranges::find(keys_, key, &Key::bytes);
            const std::size_t index = static_cast<std::size_t>(known - keys_.begin());
            if (known == keys_.end())
                keys_.push_back({key, {}});
            keys_[index].steps.push_back({TextToUtf8(step.find), TextToUtf8(step.replaceWith)});
            keysEndingIn_[static_cast<unsigned char>(key.back())] |= 1u << index;
            const std::string& find = keys_[index].steps.back().find;
            isBeforeKey_[static_cast<unsigned char>(find[find.size() - key.size() - 1])] = true;
            reach_ += find.size();
            const Step& added = keys_[index].steps.back();
            keys_[index].growth += added.replaceWith.size() > added.find.size()
                                       ? added.replaceWith.size() - added.find.size()
                                       : 0;
            growth_ = std::max(growth_, keys_[index].growth);
        }
        if (keys_.size() > 32)
            throw std::length_error("too many keys for one pass");
    }

    std::string_view Run(std::string_view piece, bool last) override
    {
        std::string_view text = piece;
        if (!held_.empty()) {
            joined_.assign(held_).append(piece);
            text = joined_;
        }
        // Every key is a byte or more and grows by growth_ at most.
        out_.resize(text.size() * (1 + growth_));
        end_ = out_.data();
        std::size_t copied = 0;   // text[0, copied) is in out_
        std::size_t stretch = 0;  // where the stretch of the next key begins
        for (std::size_t at = 0; at < text.size(); ++at) {
            const std::uint32_t candidates = keysEndingIn_[static_cast<unsigned char>(text[at])];
            if (candidates == 0)
                continue;
            const std::size_t end = at + 1;
            const Key* key = KeyEndingAt(text, stretch, end, candidates);
            if (key == nullptr)
                continue;
            const std::size_t start = end - key->bytes.size();
            // A Find text matches only where the byte in front of the key is one of theirs.
            if (start > stretch && isBeforeKey_[static_cast<unsigned char>(text[start - 1])]) {
                std::memcpy(end_, text.data() + copied, end - copied);
                end_ += end - copied;
                ReplaceAtEnd(*key);
                copied = end;
            }
            stretch = end;
        }
        // What a key of the next piece could still change waits for it, from a character's start.
        std::size_t cut = text.size();
        if (!last) {
            cut = std::max(stretch, text.size() > reach_ ? text.size() - reach_ : 0);
            while (cut > stretch && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;
        }
        held_.assign(text.substr(cut));
        if (copied == 0)
            return text.substr(0, cut);
        std::memcpy(end_, text.data() + copied, cut - copied);
        end_ += cut - copied;
        out_.resize(static_cast<std::size_t>(end_ - out_.data()));
        return out_;
    }

private:
    struct Step {
        std::string find;
        std::string replaceWith;
    };

    // A key character and its steps, in their order.
    struct Key {
        std::string bytes;
        std::vector<Step> steps;
        std::size_t growth = 0;  // the most bytes its steps add
    };

    // Whether text ends with end, compared a byte at a time: both are a few bytes.
    static bool EndsWith(std::string_view text, std::string_view end)
    {
        if (text.size() < end.size())
            return false;
        const char* from = text.data() + text.size() - end.size();
        for (std::size_t k = 0; k < end.size(); ++k)
            if (from[k] != end[k])
                return false;
        return true;
    }

    // The key among the candidates (bits of keys_) that ends at end and starts at or after
    // begin, or nullptr.
    const Key* KeyEndingAt(std::string_view text, std::size_t begin, std::size_t end,
                           std::uint32_t candidates) const
    {
        for (; candidates != 0; candidates &= candidates - 1) {
            const Key& key = keys_[static_cast<std::size_t>(std::countr_zero(candidates))];
            if (end - begin >= key.bytes.size() && EndsWith(text.substr(0, end), key.bytes))
                return &key;
        }
        return nullptr;
    }

    // The steps of the key, in order, on what out_ holds up to end_, which ends with the key. A
    // Find text holds no other key, so it matches within the key's own stretch or not at all.
    void ReplaceAtEnd(const Key& key)
    {
        for (const Step& step : key.steps) {
            if (EndsWith({out_.data(), static_cast<std::size_t>(end_ - out_.data())}, step.find)) {
                end_ -= step.find.size();
                std::memcpy(end_, step.replaceWith.data(), step.replaceWith.size());
                end_ += step.replaceWith.size();
            }
        }
    }

    std::vector<Key> keys_;
    std::array<std::uint32_t, 256> keysEndingIn_{};  // for each byte, the keys that end in it
    std::array<bool, 256> isBeforeKey_{};  // the bytes right in front of a key in a Find text
    std::size_t reach_ = 0;                // the most bytes in front of a key that the steps read
    std::string held_;                     // the end of the last piece, which a key may change
    std::string joined_;                   // held_ and the next piece
    std::string out_;
    char* end_ = nullptr;     // the end of what out_ holds while Run writes it
    std::size_t growth_ = 0;  // the most that the steps of a key add
};

// A run of steps that each replace one character (or exchange two) as one table: such a run
// changes every character on its own, so what it makes of a text is what it makes of each of its
// characters, worked out once with the library's own operations.
class CharacterMap final : public Utf8Steps::Stage {
public:
    explicit CharacterMap(std::span<const TextStep> steps)
    {
        for (int b = 0; b < 256; ++b)
            bytes_[static_cast<std::size_t>(b)] = {{static_cast<char>(b)}, 1, false, false};
        for (const TextStep& step : steps) {
            Add(step.find[0], steps);
            if (step.swap)
                Add(step.replaceWith[0], steps);
        }
        byteForByte_ = std::ranges::all_of(
            bytes_, [](const Replacement& r) { return !r.leadsCharacter && r.size == 1; });
    }

    std::string_view Run(std::string_view text, bool) override
    {
        if (byteForByte_) {  // as tr does: one lookup a byte, with no branch
            out_.resize(text.size());
            char* out = out_.data();  // held apart: a store through a char may change out_
            for (std::size_t i = 0; i < text.size(); ++i)
                out[i] = bytes_[static_cast<unsigned char>(text[i])].bytes[0];
            return out_;
        }
        out_.resize(text.size() * growth_ + kMaxReplacement);
        char* out = out_.data();
        for (std::size_t i = 0; i < text.size();) {
            const Replacement& byte = bytes_[static_cast<unsigned char>(text[i])];
            // A byte that stays as it is takes the way with no dependence on the table, so the
            // next byte's place in the output is known without waiting for a load.
            if (!byte.replaced) {
                *out++ = text[i++];
            } else if (byte.leadsCharacter) {
                out = ReplaceCharacter(text, i, out);
            } else {
                // A whole replacement is copied, whatever its size, and then only its size counts.
                std::memcpy(out, byte.bytes.data(), kMaxReplacement);
                out += byte.size;
                ++i;
            }
        }
        out_.resize(static_cast<std::size_t>(out - out_.data()));
        return out_;
    }

private:
    // The longest replacement of one character in the styles takes four bytes.
    static constexpr std::size_t kMaxReplacement = 8;

    struct Replacement {
        std::array<char, kMaxReplacement> bytes;
        std::size_t size;
        bool replaced;        // the byte is a character replaced or begins one
        bool leadsCharacter;  // the first byte of a replaced character of several bytes
    };

    struct Character {
        std::array<char, 4> bytes;
        std::size_t size;
        Replacement replacement;

        // Compared a byte at a time: shorter than any call to compare them would be.
        bool Begins(std::string_view text) const
        {
            if (text.size() < size)
                return false;
            for (std::size_t k = 0; k < size; ++k)
                if (text[k] != bytes[k])
                    return false;
            return true;
        }
    };

    // What the steps make of c, as UTF-8.
    static Replacement ReplacementOf(char16_t c, std::span<const TextStep> steps)
    {
        Text text(1, c);
        for (const TextStep& step : steps) {
            if (step.swap)
                SwapText(text, step.find, step.replaceWith);
            else
                ReplaceText(text, step.find, step.replaceWith);
        }
        const std::string bytes = TextToUtf8(text);
        if (bytes.size() > kMaxReplacement)
            throw std::length_error("a character's replacement is too long");
        Replacement replacement{{}, bytes.size(), true, false};
        std::copy(bytes.begin(), bytes.end(), replacement.bytes.begin());
        return replacement;
    }

    void Add(char16_t c, std::span<const TextStep> steps)
    {
        const std::string bytes = TextToUtf8(Text(1, c));
        const Replacement replacement = ReplacementOf(c, steps);
        growth_ = std::max(growth_, (replacement.size + bytes.size() - 1) / bytes.size());
        const auto lead = static_cast<unsigned char>(bytes[0]);
        if (bytes.size() == 1) {
            bytes_[lead] = replacement;
            return;
        }
        bytes_[lead].replaced = bytes_[lead].leadsCharacter = true;
        Character character{{}, bytes.size(), replacement};
        std::copy(bytes.begin(), bytes.end(), character.bytes.begin());
        characters_.push_back(character);
    }

    // Writes what the character of several bytes at text[i] becomes and moves i past it; only its
    // first byte when it is not one replaced, the rest following as bytes of no character.
    char* ReplaceCharacter(std::string_view text, std::size_t& i, char* out) const
    {
        for (const Character& c : characters_) {
            if (c.Begins(text.substr(i))) {
                i += c.size;
                std::memcpy(out, c.replacement.bytes.data(), kMaxReplacement);
                return out + c.replacement.size;
            }
        }
        *out++ = text[i++];
        return out;
    }

    std::array<Replacement, 256> bytes_;  // what each byte becomes as a character of its own
    std::vector<Character> characters_;   // the replaced characters of several bytes
    std::size_t growth_ = 1;              // the most bytes of replacement for a byte of text
    bool byteForByte_ = false;            // every byte replaced by one byte
    std::string out_;
};

}  // namespace

Utf8Steps::Utf8Steps(std::span<const TextStep> steps)
{
    for (std::size_t begin = 0; begin < steps.size();) {
        if (!ReplacesOneCharacter(steps[begin])) {
            std::size_t end = begin;
            while (end < steps.size() && !ReplacesOneCharacter(steps[end]))
                ++end;
            if (end - begin > 1 && AreAnchored(steps.subspan(begin, end - begin))) {
                stages_.push_back(
                    std::make_unique<AnchoredReplacements>(steps.subspan(begin, end - begin)));
                begin = end;
            } else {
                stages_.push_back(std::make_unique<Replacement>(steps[begin++]));
            }
            continue;
        }
        std::size_t end = begin;
        while (end < steps.size() && ReplacesOneCharacter(steps[end]))
            ++end;
        stages_.push_back(std::make_unique<CharacterMap>(steps.subspan(begin, end - begin)));
        begin = end;
    }
}

Utf8Steps::~Utf8Steps() = default;

std::string_view Utf8Steps::Run(std::string_view piece, bool last)
{
    for (const std::unique_ptr<Stage>& stage : stages_)
        piece = stage->Run(piece, last);
    return piece;
}

}  // namespace velkor
