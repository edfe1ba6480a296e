/*
 * Copies part of the screen into memory, finds where a colour lies in the copy, and saves the copy
 * as a PNG. Of reads the pixels through a 32-bit bitmap and keeps them row by row from the top
 * with red in the low byte, the layout that BoundsOf compares and SavePng unpacks. SavePng builds
 * the file in one byte vector: Stored wraps the rows as a zlib stream, and PutChunk frames each
 * part with its length and checksum.
 */
#include "tests/cross/screen_picture.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "win32/edge.h"

namespace velkor::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The CRC-32 that PNG uses, over the bytes at index from and after, so a caller can leave out what
// precedes them in the same buffer.
std::uint32_t Crc32(const Bytes& bytes, size_t from)
{
    static const auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i)
        crc = kTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutBigEndian(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is marked after
    // the length is written. An empty IEND chunk takes 12 bytes: 4 of length, 4 of type, 4 of
    // checksum.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out, typeAt));
}

// raw in a zlib stream of stored (uncompressed) deflate blocks.
Bytes Stored(const Bytes& raw)
{
    constexpr size_t kBlock = 65535;
    Bytes out{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // The at == 0 test makes empty input still yield one final block, which a deflate stream
    // needs. 70000 bytes become blocks of 65535 and 4465, and just the second carries the final
    // flag.
    for (size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
        const auto length = static_cast<std::uint16_t>(std::min(kBlock, raw.size() - at));
        out.push_back(at + length >= raw.size() ? 1 : 0);
        for (std::uint16_t half : {length, static_cast<std::uint16_t>(~length)}) {
            out.push_back(static_cast<std::uint8_t>(half & 0xFF));
            out.push_back(static_cast<std::uint8_t>(half >> 8));
        }
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    // The two Adler-32 sums of the uncompressed bytes close the stream, high byte first, unlike
    // the block lengths, which go low byte first.
    PutBigEndian(out, (b << 16) | a);
    return out;
}

}  // namespace

ScreenPicture ScreenPicture::Of(const RECT& area)
{
    ScreenPicture picture;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return picture;
    const ::HDC screen = ::GetDC(nullptr);
    const ::HDC memory = ::CreateCompatibleDC(screen);
    ::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const ::HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        const ::HGDIOBJ previous = ::SelectObject(memory, bitmap);
        // The size is set after the copy succeeds, so a failed copy leaves a picture of 0 by 0
        // with no pixels.
        if (::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY)) {
            ::GdiFlush();
            const auto* blueGreenRed = static_cast<const std::uint32_t*>(bits);
            picture.width_ = width;
            picture.height_ = height;
            for (int i = 0; i < width * height; ++i) {
                const std::uint32_t pixel = blueGreenRed[i];
                // Swaps red and blue: 0x00112233 from the bitmap is kept as 0x00332211.
                picture.pixels_.push_back(((pixel >> 16) & 0xFF) | (pixel & 0xFF00) |
                                          ((pixel & 0xFF) << 16));
            }
        }
        ::SelectObject(memory, previous);
        ::DeleteObject(bitmap);
    }
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return picture;
}

RECT ScreenPicture::BoundsOf(COLORREF color, const RECT& within) const
{
    RECT bounds{-1, -1, -1, -1};
    const int right = std::min<int>(within.right, width_);
    const int bottom = std::min<int>(within.bottom, height_);
    for (int y = std::max<int>(within.top, 0); y < bottom; ++y)
        for (int x = std::max<int>(within.left, 0); x < right; ++x) {
            if (At(x, y) != color)
                continue;
            // A left of -1 means no match yet. The first match opens a one-pixel box and later
            // ones widen it; right and bottom lie one past the last match, so a lone pixel at 3, 5
            // gives 3, 5, 4, 6.
            if (bounds.left < 0)
                bounds = {x, y, x + 1, y + 1};
            bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                      std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
        }
    return bounds;
}

bool ScreenPicture::SavePng(const std::string& path) const
{
    if (pixels_.empty())
        return false;
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(width_));
    PutBigEndian(header, static_cast<std::uint32_t>(height_));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    Bytes raw;
    for (int y = 0; y < height_; ++y) {
        raw.push_back(0);  // the row unfiltered
        for (int x = 0; x < width_; ++x)
            for (int shift : {0, 8, 16})
                raw.push_back(static_cast<std::uint8_t>(At(x, y) >> shift));
    }
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", Stored(raw));
    PutChunk(file, "IEND", {});
    // Binary mode keeps bytes equal to a newline from being expanded on Windows.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace velkor::test
