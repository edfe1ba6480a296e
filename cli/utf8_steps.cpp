#include "cli/utf8_steps.h"

#include <algorithm>
#include <array>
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
            stages_.push_back(std::make_unique<Replacement>(steps[begin++]));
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
