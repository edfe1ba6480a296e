#include "cli/utf8_steps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "cli/keyed_rewrites.h"

#include "base/encoding.h"
#include "base/processor.h"
#include "text/replace.h"

#if defined(VELKOR_AVX2_VARIANTS)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// What a run of steps that each replace one character makes of a character, as UTF-8.
std::string MappedCharacter(char16_t c, std::span<const TextStep> steps)
{
    Text text(1, c);
    for (const TextStep& step : steps) {
        if (step.swap)
            SwapText(text, step.find, step.replaceWith);
        else
            ReplaceText(text, step.find, step.replaceWith);
    }
    return TextToUtf8(text);
}

// Whether a run of steps that each replace one character can go into the pass of the anchored
// steps after it: each replaces an ASCII character, which no Find text holds, by a key character.
bool MapsToKeys(std::span<const TextStep> mapSteps, std::span<const TextStep> anchoredSteps)
{
    for (const TextStep& step : mapSteps) {
        if (step.swap || step.find[0] >= 0x80)
            return false;
        const std::string mapped = MappedCharacter(step.find[0], mapSteps);
        bool isKey = false;
        for (const TextStep& anchored : anchoredSteps) {
            if (anchored.find.find(step.find[0]) != Text::npos)
                return false;
            isKey = isKey || LastCharacter(anchored.find) == mapped;
        }
        if (!isKey)
            return false;
    }
    return true;
}

// Finds the next of a few bytes in a text: a block of 16 at a time where the processor compares a
// block with a byte in one instruction (SSE2) and there are at most kInBlocks of them, else a byte
// at a time. Made where it is used, so that what it compares with stays in registers.
class ByteSearch {
public:
    static constexpr std::size_t kInBlocks = 8;

    ByteSearch(std::span<const unsigned char> bytes, const std::array<bool, 256>& isSearched)
        : isSearched_(isSearched)
    {
#if defined(__SSE2__)
        inBlocks_ = !bytes.empty() && bytes.size() <= kInBlocks;
        for (std::size_t k = 0; inBlocks_ && k < kInBlocks; ++k)
            wanted_[k] = _mm_set1_epi8(static_cast<char>(bytes[k % bytes.size()]));
#endif
    }

    // Where the first of the bytes is from `from` on, or the size of the text.
    std::size_t Next(std::string_view text, std::size_t from) const
    {
#if defined(__SSE2__)
        for (; inBlocks_ && from + 16 <= text.size(); from += 16) {
            const __m128i block =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
            __m128i found = _mm_cmpeq_epi8(block, wanted_[0]);
            for (std::size_t k = 1; k < kInBlocks; ++k)
                found = _mm_or_si128(found, _mm_cmpeq_epi8(block, wanted_[k]));
            if (const int mask = _mm_movemask_epi8(found); mask != 0)
                return from +
                       static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
        }
#endif
        while (from < text.size() && !isSearched_[static_cast<unsigned char>(text[from])])
            ++from;
        return from;
    }

private:
    const std::array<bool, 256>& isSearched_;
#if defined(__SSE2__)
    bool inBlocks_ = false;
    __m128i wanted_[kInBlocks];  // the bytes, the first ones again where there are fewer
#endif
};

// Steps that each change what stands right in front of a key character (AreAnchored), run in
// one pass that stops only at the keys' last bytes, which are rare. A step's match ends at a key
// and holds no other, so each key closes a stretch of its own, from the key before: the steps run
// in their order on the end of that stretch, as they would one after another on the whole text.
// The steps of a map that turns characters into keys (MapsToKeys) may run first in the same pass:
// a byte that the map changes stands for its key, which it becomes in the output.
class AnchoredReplacements final : public Utf8Steps::Stage {
public:
    AnchoredReplacements(std::span<const TextStep> mapSteps, std::span<const TextStep> steps)
    {
        AddKeys(steps);
        // A byte that the map changes is a key of its own, written as the key it becomes, with
        // that key's steps.
        for (const TextStep& step : mapSteps) {
            const std::string written = MappedCharacter(step.find[0], mapSteps);
            Key mapped = *std::ranges::find(keys_, written, &Key::bytes);
            mapped.bytes.assign(1, static_cast<char>(step.find[0]));
            mapped.read = ShortBytes(mapped.bytes);
            mapped.written = ShortBytes(written);
            growth_ = std::max(growth_, written.size() - 1 + mapped.growth);
            keysEndingIn_[static_cast<unsigned char>(step.find[0])] |= 1u << keys_.size();
            keys_.push_back(std::move(mapped));
        }
        if (keys_.size() > 31)
            throw std::length_error("too many keys for one pass");
        for (std::size_t byte = 0; byte < 256; ++byte)
            if (keysEndingIn_[byte] != 0) {
                searched_.push_back(static_cast<unsigned char>(byte));
                isSearched_[byte] = true;
            }
        for (Key& key : keys_) {
            for (const Step& step : key.steps)
                key.outcomes.push_back({step.replacement, step.beforeKey.size, key.outcomes.size(),
                                        false, key.anyLater});
            key.outcomes.push_back(
                {key.written, 0, key.steps.size(),
                 std::string_view(key.written.bytes.data(), key.written.size) == key.bytes});
        }
        for (const TextStep& step : mapSteps)
            inFindTexts_[static_cast<unsigned char>(step.find[0])] = true;
        for (const TextStep& step : steps)
            for (const char c : TextToUtf8(step.find))
                inFindTexts_[static_cast<unsigned char>(c)] = true;
        const auto padding = std::ranges::find(inFindTexts_, false);
        padding_ = static_cast<char>(padding - inFindTexts_.begin());
        inBlocks_ = padding != inFindTexts_.end() && AddNibbles() && AddContexts();
        for (std::size_t byte = 0; byte < 256; ++byte) {
            const std::uint32_t keys = keysEndingIn_[byte];
            const auto key = static_cast<std::size_t>(std::countr_zero(keys));
            if (std::has_single_bit(keys) && keys_[key].bytes.size() == 1)
                oneByteKeys_[byte] = {static_cast<std::int32_t>(key),
                                      static_cast<std::uint32_t>(keys_[key].contextsFrom)};
        }
        if (inBlocks_)
            AddRewrites();
    }

    std::string_view Run(std::string_view piece, bool last) override
    {
        std::string_view text = piece;
        if (!held_.empty()) {
            joined_.assign(held_).append(piece);
            text = joined_;
        }
        // Every key is a byte or more and grows by growth_ at most; the copies may store a few
        // blocks past its end. The room only grows, so that making it costs nothing once it is
        // there.
        if (const std::size_t room = text.size() * (1 + growth_) + 4 * kBlock; out_.size() < room)
            out_.resize(room);
        Progress progress{out_.data()};
        if (rewrites_ != nullptr)
            RunRewrites(text, progress);
#if defined(VELKOR_AVX2_VARIANTS)
        else if (static const bool kAvx2 = HasAvx2(); kAvx2)
            RunBlocksWithAvx2(text, progress);
#endif
        RunBytes(text, progress);
        const std::size_t cut = last ? text.size() : HeldFrom(text, progress.stretch);
        std::string_view done = text.substr(0, cut);
        if (progress.copied != 0) {
            // What went out behind the cut went as it is.
            const char* end = progress.copied > cut
                                  ? progress.OutAt(cut)
                                  : Copy(text, progress.copied, cut, progress.out);
            done = std::string_view(out_.data(), static_cast<std::size_t>(end - out_.data()));
        }
        held_.assign(text.substr(cut));
        return done;
    }

private:
    void AddKeys(std::span<const TextStep> steps)
    {
        for (const TextStep& step : steps) {
            const std::string key = LastCharacter(step.find);
            const auto known = std::ranges::find(keys_, key, &Key::bytes);
            const std::size_t index = static_cast<std::size_t>(known - keys_.begin());
            if (known == keys_.end())
                keys_.push_back({key, {}});
            keys_[index].steps.push_back({TextToUtf8(step.find), TextToUtf8(step.replaceWith)});
            const std::string& added = keys_[index].steps.back().find;
            keys_[index].steps.back().beforeKey =
                ShortBytes(std::string_view(added).substr(0, added.size() - key.size()));
            keysEndingIn_[static_cast<unsigned char>(key.back())] |= 1u << index;
            reach_ += added.size();
            const Step& last = keys_[index].steps.back();
            keys_[index].growth += last.replaceWith.size() > last.find.size()
                                       ? last.replaceWith.size() - last.find.size()
                                       : 0;
            growth_ = std::max(growth_, keys_[index].growth);
        }
        if (std::ranges::any_of(keys_, [](const Key& key) { return key.steps.size() > 63; }))
            throw std::length_error("too many steps of a key for one pass");
        for (Key& key : keys_) {
            for (std::size_t k = 0; k < key.steps.size(); ++k) {
                Step& step = key.steps[k];
                for (std::size_t later = k + 1; later < key.steps.size(); ++later) {
                    const std::string& find = key.steps[later].find;
                    if (find.size() > step.replaceWith.size())
                        step.longerLater |= std::uint64_t{1} << later;
                    else if (step.replaceWith.ends_with(find))
                        step.endsWithLater |= std::uint64_t{1} << later;
                }
                key.anyLater = key.anyLater || step.longerLater != 0 || step.endsWithLater != 0;
            }
        }
    }

    // Where the pass is in the text, and in the output.
    struct Progress {
        char* out;                // where text[copied] goes
        std::size_t copied = 0;   // text[0, copied) has gone to the output
        std::size_t stretch = 0;  // where the stretch of the next key begins

        // Where text[at] goes, for `at` at or after stretch: what the text holds from there up to
        // copied went out as it is.
        char* OutAt(std::size_t at) const
        {
            return out + (static_cast<std::ptrdiff_t>(at) - static_cast<std::ptrdiff_t>(copied));
        }
    };

    // The keys from where progress is on, each found a byte at a time.
    void RunBytes(std::string_view text, Progress& progress) const
    {
        const ByteSearch events(searched_, isSearched_);
        for (std::size_t at = events.Next(text, progress.copied); at < text.size();
             at = events.Next(text, at + 1)) {
            const std::size_t end = at + 1;
            const Key* key = KeyAt(text, progress.stretch, end);
            if (key == nullptr)
                continue;
            const std::size_t start = end - key->bytes.size();
            const std::size_t copyTo = std::max(progress.copied, start);
            progress.out = Copy(text, progress.copied, copyTo, progress.out);
            progress.copied = copyTo;
            progress.out =
                Replace(*key, key->outcomes[FirstMatch(*key, text, start)], progress.OutAt(start));
            progress.copied = progress.stretch = end;
        }
    }

    // The keys of all but the last few dozen bytes of the text, in the pass of rewrites_, which
    // takes over where the keys of the first bytes leave off.
    void RunRewrites(std::string_view text, Progress& progress) const
    {
        if (text.size() < kBlocksFrom + 2 * kBlock)
            return;
        RunBytes(text.substr(0, kBlocksFrom), progress);
        const std::size_t from = std::max(progress.copied, KeyedRewrites::kBytesBefore);
        progress.out = Copy(text, progress.copied, from, progress.out);
        progress.copied = rewrites_->Run(text, from, progress.out);
        // A key that ends from there on may begin a byte in front (a key of two bytes, whose
        // first byte is no key's last).
        progress.stretch = progress.copied - 1;
    }

    // The pass of the keys in vector code, where they and their outcomes fit it. The steps read
    // only fillers in front of a key, so that its outcome is that of the number of them.
    void AddRewrites()
    {
        std::vector<std::vector<KeyedRewrites::Outcome>> outcomes;
        std::vector<KeyedRewrites::Key> keys;
        const std::size_t all = (std::size_t{1} << contextBytes_) - 1;
        for (const Key& key : keys_) {
            std::vector<KeyedRewrites::Outcome>& byFillers = outcomes.emplace_back();
            for (std::size_t count = 0; count <= contextBytes_; ++count) {
                const std::size_t lastBytes =
                    all ^ ((std::size_t{1} << (contextBytes_ - count)) - 1);
                const Key::Outcome& outcome = outcomesIn_[key.contextsFrom + lastBytes];
                byFillers.push_back(
                    {std::string_view(outcome.written.bytes.data(), outcome.written.size),
                     outcome.replaced, outcome.later});
            }
        }
        for (std::size_t k = 0; k < keys_.size(); ++k)
            keys.push_back({keys_[k].bytes, outcomes[k]});
        rewrites_ = KeyedRewrites::For(keys, filler_);
    }

#if defined(VELKOR_AVX2_VARIANTS)
    // The keys of blocks of 64 bytes, found with a few vector compares each, from kBlocksFrom on.
    [[gnu::target("avx2")]] void RunBlocksWithAvx2(std::string_view text, Progress& progress)
    {
        if (!inBlocks_ || text.size() < kBlocksFrom + 2 * kBlock)
            return;
        const BlockSearch search = {{_mm256_broadcastsi128_si256(_mm_loadu_si128(
                                         reinterpret_cast<const __m128i*>(lowNibbles_.data()))),
                                     _mm256_broadcastsi128_si256(_mm_loadu_si128(
                                         reinterpret_cast<const __m128i*>(highNibbles_.data())))},
                                    _mm256_set1_epi8(filler_)};
        RunBytes(text.substr(0, kBlocksFrom), progress);
        BlockProgress at = {
            Copy(text, progress.copied, kBlocksFrom, progress.out), kBlocksFrom, progress.stretch,
            BytesOfAvx2(text.data() + kBlocksFrom - kFillersBefore, search.filler) << 32};
        std::size_t from = kBlocksFrom;
        for (; from + 2 * kBlock <= text.size(); from += kBlock)
            RunBlockWithAvx2(text.data(), 0, from, search, at);
        // The last blocks on a copy of the end of the text, a byte of no Find text behind it,
        // with the fillers in front of the first of them.
        if (from < text.size()) {
            std::array<char, kFillersBefore + 3 * kBlock> end;
            end.fill(padding_);
            const std::size_t origin = from - kFillersBefore;
            std::memcpy(end.data(), text.data() + origin, text.size() - origin);
            for (; from < text.size(); from += kBlock)
                RunBlockWithAvx2(end.data(), origin, from, search, at);
        }
        progress = {at.out, at.copied, at.stretch};
    }

    // The bytes that RunBlockWithAvx2 searches: the nibble tables of the keys' last bytes, and
    // the filler.
    struct BlockSearch {
        __m256i nibbles[2];
        __m256i filler;
    };

    // Where RunBlockWithAvx2 is, as Progress, and the fillers of the last block, a bit a byte.
    struct BlockProgress {
        char* out;
        std::size_t copied;
        std::size_t stretch;
        std::uint64_t fillers;
    };

    // The keys of the block of the text at `from`, whose bytes are at in + (from - origin), with
    // two blocks to read from there. The block is copied whole, and half a block behind each key
    // (more where the next key is farther), so that the bytes between the keys take no loop of
    // their own; the fillers in front of a key are bits of a compare of the block, which tell
    // its outcome from a table.
    VELKOR_AVX2_INLINE void RunBlockWithAvx2(const char* in, std::size_t origin, std::size_t from,
                                             const BlockSearch& search, BlockProgress& at) const
    {
        const char* const block = in + (from - origin);
        std::uint64_t keys = SearchedOfAvx2(block, search.nibbles) |
                             SearchedOfAvx2(block + kBlock / 2, search.nibbles) << 32;
        const std::uint64_t fillersBefore = at.fillers;
        at.fillers = BytesOfAvx2(block, search.filler) |
                     BytesOfAvx2(block + kBlock / 2, search.filler) << 32;
        // Held here, where the stores into the output cannot change them.
        const std::size_t contextBytes = contextBytes_;
        const std::uint64_t contextMask = (std::uint64_t{1} << contextBytes) - 1;
        const Key* const keysAt = keys_.data();
        const Key::Outcome* const outcomesIn = outcomesIn_.data();
        char* out = at.out;
        std::size_t copied = at.copied;
        std::size_t stretch = at.stretch;
        CopyWithAvx2<kBlock>(out, block);
        std::size_t written = from + kBlock;  // text[copied, written) is in the output
        for (; keys != 0; keys &= keys - 1) {
            const std::size_t end = from + static_cast<std::size_t>(std::countr_zero(keys)) + 1;
            const char* const keyEnd = in + (end - origin);
            // A key of one byte, as most are, with no load on the way to its outcome.
            const auto byte = static_cast<unsigned char>(keyEnd[-1]);
            const OneByteKey oneByte = oneByteKeys_[byte];
            const Key* key =
                oneByte.key >= 0 ? keysAt + oneByte.key : KeyInWordAt(keyEnd, end - stretch);
            if (key == nullptr)
                continue;
            const std::size_t start = end - (oneByte.key >= 0 ? 1 : key->bytes.size());
            const std::size_t contextsFrom =
                oneByte.key >= 0 ? oneByte.contextsFrom : key->contextsFrom;
            const auto context = static_cast<std::size_t>(
                BitsFrom(fillersBefore, at.fillers, start + kBlock - contextBytes - from) &
                contextMask);
            const Key::Outcome& outcome = outcomesIn[contextsFrom + context];
            if (outcome.unchanged) {  // the copies of the text hold it already
                stretch = end;
                continue;
            }
            if (start > written)  // far from the key before
                CopyWithAvx2<kBlock / 2>(out + (written - copied), in + (written - origin));
            out += static_cast<std::ptrdiff_t>(start) - static_cast<std::ptrdiff_t>(copied);
            out = Replace(*key, outcome, out);
            CopyWithAvx2<kBlock / 2>(out, keyEnd);
            copied = stretch = end;
            written = end + kBlock / 2;
        }
        CopyWithAvx2<kBlock / 2>(out + (written - copied), in + (written - origin));
        at.out = out + (from + kBlock - copied);
        at.copied = from + kBlock;
        at.stretch = stretch;
    }

    VELKOR_AVX2_INLINE static std::uint64_t BytesOfAvx2(const char* bytes, __m256i wanted)
    {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(block, wanted)));
    }

    // The bits of the 32 bytes at `bytes` that are among the searched ones: those whose nibbles
    // have a bit in common in their tables (lowNibbles_, highNibbles_).
    VELKOR_AVX2_INLINE static std::uint64_t SearchedOfAvx2(const char* bytes,
                                                           const __m256i (&nibbles)[2])
    {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
        const __m256i fifteen = _mm256_set1_epi8(0x0F);
        const __m256i low = _mm256_shuffle_epi8(nibbles[0], _mm256_and_si256(block, fifteen));
        const __m256i high =
            _mm256_shuffle_epi8(nibbles[1], _mm256_and_si256(_mm256_srli_epi16(block, 4), fifteen));
        const __m256i none = _mm256_cmpeq_epi8(_mm256_and_si256(low, high), _mm256_setzero_si256());
        return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(none));
    }

    template <std::size_t Size>
    VELKOR_AVX2_INLINE static void CopyWithAvx2(char* out, const char* bytes)
    {
        for (std::size_t k = 0; k < Size; k += 32)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + k)));
    }
#endif

    // Where the bytes begin that a key of the next piece could still change, from a character's
    // start: after the last key, within reach_ of the end, and after the last byte that no Find
    // text holds, which no match can take in.
    std::size_t HeldFrom(std::string_view text, std::size_t stretch) const
    {
        const auto byteAt = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        std::size_t cut = std::max(stretch, text.size() > reach_ ? text.size() - reach_ : 0);
        for (std::size_t at = text.size(); at > cut; --at)
            if (!inFindTexts_[byteAt(at - 1)]) {
                cut = at;
                break;
            }
        while (cut > stretch && cut < text.size() && (byteAt(cut) & 0xC0) == 0x80)
            --cut;
        return cut;
    }

    // A block that the pass copies whole, as one store or a few.
    static constexpr std::size_t kBlock = 64;
    // Where the blocks begin: far enough into the text that a key and a word in front of it, and
    // half a block in front of the first block, are in it.
    static constexpr std::size_t kBlocksFrom = 32;
    // The bytes in front of a block whose fillers a key may read.
    static constexpr std::size_t kFillersBefore = 32;
    static constexpr std::size_t kCopyBlock = 16;

    // Writes text[from, to) at out and returns its end: a block at a time, which may store up to
    // a block past the end, where the text has as many bytes to read.
    static char* Copy(std::string_view text, std::size_t from, std::size_t to, char* out)
    {
        const std::size_t size = to - from;
        if (text.size() - from < size + kCopyBlock) {
            std::memcpy(out, text.data() + from, size);
            return out + size;
        }
        for (std::size_t k = 0; k < size; k += kCopyBlock)
            std::memcpy(out + k, text.data() + from + k, kCopyBlock);
        return out + size;
    }
    // A few bytes, with room to be copied with one store of a block whatever their size, and,
    // of at most eight, as the high bytes of a word with the mask of them, so that the end of a
    // text is compared with them in one load.
    struct ShortBytes {
        explicit ShortBytes(std::string_view text) : size(text.size())
        {
            if (size > kCopyBlock)
                throw std::length_error("a replacement is too long for one pass");
            std::ranges::copy(text, bytes.begin());
            if (size == 0 || size > 8)
                return;
            std::memcpy(&tail, bytes.data(), size);
            tail <<= 8 * (8 - size);
            mask = ~std::uint64_t{0} << 8 * (8 - size);
        }

        // Whether a word of the eight bytes before an end ends with these bytes, of one to eight.
        bool EndsIn(std::uint64_t word) const { return (word & mask) == tail; }

        // Whether the text before end, of `before` bytes, ends with these bytes.
        bool EndsAt(const char* end, std::size_t before) const
        {
            if (before >= 8 && mask != 0) {
                std::uint64_t word;
                std::memcpy(&word, end - 8, 8);
                return (word & mask) == tail;
            }
            return before >= size && std::equal(bytes.data(), bytes.data() + size, end - size);
        }

        // Writes the bytes at out, and a block past them that is left out.
        char* Put(char* out) const
        {
            std::memcpy(out, bytes.data(), kCopyBlock);
            return out + size;
        }

        std::array<char, kCopyBlock> bytes{};
        std::size_t size;
        std::uint64_t tail = 0;
        std::uint64_t mask = 0;  // 0 where there are more than eight bytes
    };

    struct Step {
        std::string find;
        std::string replaceWith;
        ShortBytes found{find};
        ShortBytes replacement{replaceWith};
        ShortBytes beforeKey{std::string_view{}};  // the Find text in front of its key
        // The later steps of the key whose Find text the replacement ends with, and those whose
        // Find text is longer than it, which only the output can tell.
        std::uint64_t endsWithLater = 0;
        std::uint64_t longerLater = 0;
    };

    // A key character and its steps, in their order.
    struct Key {
        std::string bytes;
        std::vector<Step> steps;
        std::size_t growth = 0;     // the most bytes its steps add
        ShortBytes read{bytes};     // what it is in the text
        ShortBytes written{bytes};  // what it is in the output
        bool anyLater = false;      // whether a step may change what another step made
        // What the first step that matches writes over the bytes it replaces in front of the key
        // and the key, for each step, and last, for no step, what the key alone becomes.
        struct Outcome {
            ShortBytes written;
            std::size_t replaced;
            std::size_t step;
            bool unchanged = false;  // no step matched, and the key is written as it is read
            bool later = false;      // whether later steps of the key may change what it wrote
        };
        std::vector<Outcome> outcomes{};
        std::size_t contextsFrom = 0;  // where its outcomes in each context are in outcomesIn_
    };

    // The eight bytes in front of `at`.
    static std::uint64_t WordBefore(const char* at)
    {
        std::uint64_t word;
        std::memcpy(&word, at - 8, 8);
        return word;
    }

    // The key that ends at end, sinceStretch bytes from the start of its stretch, where the text
    // holds a word in front of end.
    const Key* KeyInWordAt(const char* end, std::size_t sinceStretch) const
    {
        const std::uint64_t word = WordBefore(end);
        for (std::uint32_t candidates = keysEndingIn_[static_cast<unsigned char>(end[-1])];
             candidates != 0; candidates &= candidates - 1) {
            const Key& key = keys_[static_cast<std::size_t>(std::countr_zero(candidates))];
            if (sinceStretch >= key.bytes.size() && key.read.EndsIn(word))
                return &key;
        }
        return nullptr;
    }

    // The 64 bits of the 128 of high and low from bit `at` (below 128) on.
    static std::uint64_t BitsFrom(std::uint64_t low, std::uint64_t high, std::size_t at)
    {
        const bool inLow = at < 64;
        const std::uint64_t first = inLow ? low : high;
        const std::uint64_t second = inLow ? high : 0;
        const std::size_t shift = at & 63;
        return (first >> shift) | ((second << 1) << (63 - shift));
    }

    // Gives each high nibble of the searched bytes a bit, which the tables of their high and of
    // their low nibbles hold: false where there are more than eight high nibbles.
    bool AddNibbles()
    {
        std::vector<unsigned char> highs;
        for (const unsigned char byte : searched_) {
            if (std::ranges::find(highs, byte >> 4) == highs.end())
                highs.push_back(static_cast<unsigned char>(byte >> 4));
            const auto bit = static_cast<std::uint8_t>(
                1u << (std::ranges::find(highs, byte >> 4) - highs.begin()));
            highNibbles_[byte >> 4] = bit;
            lowNibbles_[byte & 0x0F] |= bit;
        }
        return highs.size() <= 8;
    }

    // Works out each key's outcome in every context, where the steps read one byte (filler_) in
    // front of the keys and no more than kMostContextBytes: the bit of each of the contextBytes_
    // bytes in front of the key that is filler_, bit 0 the farthest. False where they read more.
    bool AddContexts()
    {
        std::optional<char> filler;
        for (const Key& key : keys_)
            for (const Step& step : key.steps) {
                contextBytes_ = std::max(contextBytes_, step.beforeKey.size);
                for (std::size_t k = 0; k < step.beforeKey.size; ++k) {
                    if (filler.value_or(step.beforeKey.bytes[k]) != step.beforeKey.bytes[k])
                        return false;
                    filler = step.beforeKey.bytes[k];
                }
            }
        if (contextBytes_ > kMostContextBytes)
            return false;
        filler_ = filler.value_or(0);
        const char other = static_cast<char>(filler_ + 1);  // stands for any byte but the filler
        const std::size_t contexts = std::size_t{1} << contextBytes_;
        for (Key& key : keys_) {
            key.contextsFrom = outcomesIn_.size();
            std::string bytes(contextBytes_, other);
            for (std::size_t context = 0; context < contexts; ++context) {
                for (std::size_t k = 0; k < contextBytes_; ++k)
                    bytes[k] = (context >> k & 1) != 0 ? filler_ : other;
                outcomesIn_.push_back(key.outcomes[FirstMatch(key, bytes, contextBytes_)]);
            }
        }
        return true;
    }

    // The key that ends at end and starts at or after begin, or nullptr.
    const Key* KeyAt(std::string_view text, std::size_t begin, std::size_t end) const
    {
        return KeyEndingAt(text, begin, end,
                           keysEndingIn_[static_cast<unsigned char>(text[end - 1])]);
    }

    // The key among the candidates (bits of keys_) that ends at end and starts at or after
    // begin, or nullptr.
    const Key* KeyEndingAt(std::string_view text, std::size_t begin, std::size_t end,
                           std::uint32_t candidates) const
    {
        for (; candidates != 0; candidates &= candidates - 1) {
            const Key& key = keys_[static_cast<std::size_t>(std::countr_zero(candidates))];
            if (end - begin >= key.bytes.size() && key.read.EndsAt(text.data() + end, end))
                return &key;
        }
        return nullptr;
    }

    // The first of the key's steps that changes the text in front of the key at start, found on
    // the text itself, or the number of steps: what stands in front of a key up to the key before
    // it goes out as it is, and a Find text holds no other key.
    // Every step is tried, with no branch on what it finds, which could not be foreseen.
    static std::size_t FirstMatch(const Key& key, std::string_view text, std::size_t start)
    {
        std::uint64_t matches = std::uint64_t{1} << key.steps.size();
        for (std::size_t k = 0; k < key.steps.size(); ++k)
            matches |= std::uint64_t{key.steps[k].beforeKey.EndsAt(text.data() + start, start)}
                       << k;
        return static_cast<std::size_t>(std::countr_zero(matches));
    }

    // Writes the key after what out_ holds up to end, as the first of its steps that matches
    // makes it and the text in front of it (the outcome), with no branch on which step that is,
    // and then its later steps.
    char* Replace(const Key& key, const Key::Outcome& outcome, char* end) const
    {
        end = outcome.written.Put(end - outcome.replaced);
        if (outcome.later)
            end = ReplaceLater(key, outcome.step, end);
        return end;
    }

    // The key's steps after the first, which has matched, on what out_ holds up to end, in
    // order: each on what those before it made, which the replacement before it tells where it
    // is as long as the Find text.
    char* ReplaceLater(const Key& key, std::size_t first, char* end) const
    {
        const char* begin = out_.data();
        const Step* last = &key.steps[first];
        for (std::size_t k = first + 1; k < key.steps.size(); ++k) {
            const Step& step = key.steps[k];
            const std::uint64_t bit = std::uint64_t{1} << k;
            if ((last->endsWithLater & bit) != 0 ||
                ((last->longerLater & bit) != 0 &&
                 step.found.EndsAt(end, static_cast<std::size_t>(end - begin)))) {
                end = step.replacement.Put(end - step.find.size());
                last = &step;
            }
        }
        return end;
    }

    std::vector<Key> keys_;
    std::array<std::uint32_t, 256> keysEndingIn_{};  // for each byte, the keys that end in it
    std::vector<unsigned char> searched_;            // the bytes whose keysEndingIn_ is not 0
    std::array<bool, 256> isSearched_{};
    std::array<bool, 256> inFindTexts_{};  // the bytes of the Find texts, the map's too
    // Whether the keys and the text in front of them are few and short enough for
    // RunBlocksWithAvx2.
    bool inBlocks_ = false;
    // What RunBlocksWithAvx2 tells apart in front of a key (AddContexts).
    static constexpr std::size_t kMostContextBytes = 8;
    char filler_ = 0;
    char padding_ = 0;  // a byte of no Find text
    std::array<std::uint8_t, 16> lowNibbles_{};
    std::array<std::uint8_t, 16> highNibbles_{};
    std::size_t contextBytes_ = 0;
    // For each byte, the key that it is all of where it is the last byte of no other, or -1, and
    // where that key's outcomes are.
    struct OneByteKey {
        std::int32_t key = -1;
        std::uint32_t contextsFrom = 0;
    };
    std::array<OneByteKey, 256> oneByteKeys_{};
    std::vector<Key::Outcome> outcomesIn_;     // each key's outcome in each context (AddContexts)
    std::unique_ptr<KeyedRewrites> rewrites_;  // the vector pass, where the keys fit it
    std::size_t reach_ = 0;  // the most bytes in front of a key that the steps read
    std::string held_;       // the end of the last piece, which a key may change
    std::string joined_;     // held_ and the next piece
    std::string out_;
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
        const std::string bytes = MappedCharacter(c, steps);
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
                stages_.push_back(std::make_unique<AnchoredReplacements>(
                    std::span<const TextStep>{}, steps.subspan(begin, end - begin)));
                begin = end;
            } else {
                stages_.push_back(std::make_unique<Replacement>(steps[begin++]));
            }
            continue;
        }
        std::size_t end = begin;
        while (end < steps.size() && ReplacesOneCharacter(steps[end]))
            ++end;
        std::size_t anchoredEnd = end;
        while (anchoredEnd < steps.size() && !ReplacesOneCharacter(steps[anchoredEnd]))
            ++anchoredEnd;
        const std::span<const TextStep> map = steps.subspan(begin, end - begin);
        const std::span<const TextStep> anchored = steps.subspan(end, anchoredEnd - end);
        if (anchored.size() > 1 && AreAnchored(anchored) && MapsToKeys(map, anchored)) {
            stages_.push_back(std::make_unique<AnchoredReplacements>(map, anchored));
            begin = anchoredEnd;
            continue;
        }
        stages_.push_back(std::make_unique<CharacterMap>(map));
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
